/*
 * Builds picture names from ids. The base functions format a name without its last number, and the
 * picture functions pass such a base with a pose, face, mood or frame to
 * `QJUtil::numberedPicture`.
 */
#include "core/CharaPictures.h"

#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

// Pads the id to three digits: part "body" with id 7 gives "chara_enemy_body007", or
// "chara_enemy_nusi_body007" for a boss man.
std::string manBase(std::string_view part, int id, bool nusi) {
    return format("chara_enemy_{}{}{:03}", nusi ? "nusi_" : "", part, id);
}

}  // namespace

std::string heroineBodyPicture(int costume, int pose) {
    return QJUtil::numberedPicture(heroineBodyBase(costume), pose);
}

std::string heroineFacePicture(int face) {
    return QJUtil::numberedPicture("chara_main_face", face);
}

std::string manBodyPicture(int id, bool nusi, int pose) {
    return QJUtil::numberedPicture(manBodyBase(id, nusi), pose);
}

std::string manHeadPicture(int id, bool nusi, int mood) {
    return QJUtil::numberedPicture(manBase("head", id, nusi), mood);
}

std::string nusiFirePicture(int frame) {
    return QJUtil::numberedPicture(kNusiFireBase, frame);
}

std::string heroineBodyBase(int costume) {
    return format("chara_main{:03}", costume);
}

std::string manBodyBase(int id, bool nusi) {
    return manBase("body", id, nusi);
}

}  // namespace zivrel
