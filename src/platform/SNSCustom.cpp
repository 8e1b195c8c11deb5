/*
 * Composes the text of a post about a catch or the game and passes it on to the host's posting
 * operations. The id picks the sentence, and the target decides what is appended.
 */
#include "platform/SNSCustom.h"

#include "core/BuildSettings.h"
#include "core/Rules.h"
#include "engine/Engine.h"
#include "platform/SNSModule.h"

namespace zivrel {
namespace {

constexpr const char* kPromotion =
    "飛んで、釣って、恋をする！ジヴレルコマトと一緒に運命の彼を釣り上げよう♪DLはこちら：";
constexpr const char* kHashtags = " #ジヴレルコマト #クヴァン #フィッシング";

std::string manSentence(int id, bool isNusi) {
    return "ジヴレルコマトの熱愛が発覚!?相手の男性はなんと⁉︎【" +
           manInfo(id, isNusi).shortName + "】今話題のクヴァン釣りゲーム!!DLはこちら：";
}

}  // namespace

SNSCustom* SNSCustom::sharedModule() {
    return &engine::Engine::current().shared<SNSCustom>();
}

void SNSCustom::postTwitter(int id, bool isNusi) {
    // The picture for id 7 is "sns_007", or "sns_nusi_007" for a boss man.
    SNSModule::launchTwitter(makeText(id, isNusi, false), engine::format("sns_{}{:03}", isNusi ? "nusi_" : "", id));
}

void SNSCustom::postLINE(int id, bool isNusi) {
    // The link travels as an argument of its own, which is why the text leaves it out.
    SNSModule::launchLine(makeText(id, isNusi, true), URL_DOWNLOAD, false);
}

std::string SNSCustom::makeText(int id, bool isNusi, bool forLine) {
    const std::string sentence = id == kTheGameItself ? kPromotion : manSentence(id, isNusi);
    return forLine ? sentence : sentence + URL_DOWNLOAD + kHashtags;
}

}  // namespace zivrel
