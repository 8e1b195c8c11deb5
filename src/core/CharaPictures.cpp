#include "core/CharaPictures.h"

#include "toolkit/Prelude.h"

namespace zivrel {
namespace {

std::string numbered(std::string_view base, int number) {
    return format("{}{:02}.png", base, number);
}

std::string manBase(std::string_view part, int id, bool nusi) {
    return format("chara_enemy_{}{}{:03}", nusi ? "nusi_" : "", part, id);
}

}  // namespace

std::string heroineBodyPicture(int costume, int pose) {
    return numbered(heroineBodyBase(costume), pose);
}

std::string heroineFacePicture(int face) {
    return numbered("chara_main_face", face);
}

std::string manBodyPicture(int id, bool nusi, int pose) {
    return numbered(manBodyBase(id, nusi), pose);
}

std::string manHeadPicture(int id, bool nusi, int mood) {
    return numbered(manBase("head", id, nusi), mood);
}

std::string nusiFirePicture(int frame) {
    return numbered(kNusiFireBase, frame);
}

std::string heroineBodyBase(int costume) {
    return format("chara_main{:03}", costume);
}

std::string manBodyBase(int id, bool nusi) {
    return manBase("body", id, nusi);
}

}  // namespace zivrel
