/*
 * Plays the battle's logos and the skill cut-in as sequences of actions on sprites. Passing logos
 * sweep through a spot above the centre and out to the left, result logos drop in and stay. The
 * listener hears of two moments, the start logo's arrival and the end of a skill, so it should be
 * set before either is started. The skill cut-in is found again by its tags and is meant to run
 * one at a time.
 */
#include "battle/BattleEffect.h"

#include "core/Game.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

// Two logos share the tag 1. That is harmless while nothing looks them up; here just the two skill
// tags are used to find children.
enum {
    kTagStartLogo = 0,
    kTagGetLogo = 1,
    kTagNewLogo = 1,
    kTagNGLogo = 2,
    kTagMatchLogo = 4,
    kTagPointUpLogo = 5,
    kTagSkillBack = 6,
    kTagSkillChara = 7,
    kTagMaxSlowText = 10,
};
enum { kZSkillName = 1, kZBubble = 2, kZLogo = 10, kZSkillBack = 10, kZText = 20, kZParticle = 30, kZSkillChara = 40 };
// Above the 99 to 101 that BattleCharaEnemy::setComplete() gives the man, so the logo is drawn
// over him.
enum { kGlobalZNewLogo = 200 };

constexpr float kLogoEntrance = 0.5f;
constexpr float kLogoStay = 0.7f;
constexpr float kLogoExit = 0.2f;
constexpr float kResultLogoY = 1010;
constexpr Vec2 kNewLogoPlace{-184, 504};
constexpr float kNewLogoEntrance = 0.3f;

constexpr float kCutInEntrance = 0.5f;
constexpr float kCutInPose = 0.5f;
constexpr float kCutInSpeech = 1.5f;

Vec2 spotlight() {
    return visibleSize().center() + Vec2(0, 200);
}

/// Into the spotlight, and out to the left.
Action sweep(Action onArrival = {}) {
    // Takes 0.5 + 0.7 + 0.2 = 1.4 seconds. onArrival runs between the entrance and the stay, not
    // at the end.
    return sequence(easeBackOut(moveTo(kLogoEntrance, spotlight())), std::move(onArrival), delay(kLogoStay),
                    moveTo(kLogoExit, {-300, spotlight().y}));
}

Action drop() {
    // Has no way out, so a logo that drops stays until something else removes it.
    return easeBounceOut(moveTo(kLogoEntrance, fromBottomCenter({0, kResultLogoY})));
}

Sprite* createSpeechBubble(const std::string& text) {
    auto* bubble = QJUI::createSprite("battle_fukidashi.png", {390, 120});
    bubble->addChild(QJUI::createLabel(text, {bubble->getContentSize().width / 2, 66}, 25, ORG_FONT, color::kBlack,
                                       anchor::kCenter, {358, 84}, HAlign::Left));
    // Hidden until the cut-in's speak step.
    bubble->setVisible(false);
    return bubble;
}

}  // namespace

bool BattleEffect::init() {
    if (!Layer::init()) return false;
    initStartLogo();
    return true;
}

void BattleEffect::initStartLogo() {
    // Waits at the spotlight's height, so its sweep runs level; the other sweeping logos come from
    // above.
    startLogo_ = addChild(QJUI::createSprite("logo_fight.png", {1050, spotlight().y}), kZLogo, kTagStartLogo);
}

Sprite* BattleEffect::addLogoAboveScreen(const std::string& picture, int tag) {
    // The centre of the logo lies 200 above the upper edge, level with the middle of the screen.
    return addChild(QJUI::createSprite(picture, fromBottomCenter({0, visibleSize().height + 200})), kZLogo, tag);
}

void BattleEffect::moveStartLogo() {
    // Reports after 0.5 seconds, while the logo still has 0.9 seconds of its stay and exit to go.
    startLogo_->runAction(sweep([this] { report(Type::StartLogoArrived); }));
}

void BattleEffect::startMatchTypeLogo() {
    addLogoAboveScreen("logo_fukaiup.png", kTagMatchLogo)->runAction(sequence(sweep(), removeSelf()));
}

void BattleEffect::startPointUpLogo() {
    addLogoAboveScreen("logo_pointup.png", kTagPointUpLogo)->runAction(sequence(sweep(), removeSelf()));
}

void BattleEffect::startShowGetLogo() {
    addLogoAboveScreen("logo_get.png", kTagGetLogo)->runAction(drop());
}

void BattleEffect::startShowNGLogo() {
    addLogoAboveScreen("logo_failed.png", kTagNGLogo)->runAction(drop());
}

void BattleEffect::startShowNewLogo() {
    // Slides in from the left at its final height instead of dropping like the get logo.
    auto* logo = addChild(QJUI::createSprite("logo_new.png", {-200, kNewLogoPlace.y}), kZLogo, kTagNewLogo);
    logo->setGlobalZOrder(kGlobalZNewLogo);
    logo->runAction(moveTo(kNewLogoEntrance, fromBottomCenter(kNewLogoPlace)));
}

void BattleEffect::startMaxSlowText() {
    auto* label =
        QJUI::createLabel("これ以上スピードダウンできません", fromBottomCenter({110, 560}), 25, ORG_FONT, color::kBlue);
    addChild(label, kZText, kTagMaxSlowText);
    // The fade of 1.5 seconds outlasts the move of 1, and the label is removed when both are over.
    label->runAction(sequence(spawn(moveTo(1, fromBottomCenter({110, 510})), fadeOut(1.5f)), removeSelf()));
}

// Builds the whole cut-in first, then plays it: 0.5 seconds in, 0.5 of pose, 1.5 of speech, so the
// end is reported after 2.5 seconds. The background follows the skill's type, while name and
// heroine follow its id; id 3 takes logo_skill03.png.
void BattleEffect::startSkillEffect(int skillId) {
    const SKILL_INFO skill = ParamLoader::getSkillInfo(skillId);
    const Vec2 centre = visibleSize().center();

    auto* back = QJUI::createSprite(format("bg_battleSkillEffect{:02}.png", skill.type), centre);
    auto* name = QJUI::createSprite(format("logo_skill{:02}.png", skillId), {0, -30}, anchor::kBottomLeft);
    back->addChild(name, kZSkillName);
    addChild(back, kZSkillBack, kTagSkillBack);

    auto* heroine = QJUI::createSprite(format("bg_battleSkillEffectChara{:02}.png", skillId),
                                       fromBottomCenter({0, -visibleSize().height}));
    auto* bubble = heroine->addChild(createSpeechBubble(skill.effectText), kZBubble);
    addChild(heroine, kZSkillChara, kTagSkillChara);

    gam()->seSkill();
    // The bubble is the heroine's child and the sequence runs on her, so the pointer holds as long
    // as this can be called.
    const auto speak = [bubble] { bubble->setVisible(true); };
    // The listener is told while the cut-in is still on screen. Removal comes last, because it
    // takes away the heroine on whom this very sequence runs.
    const auto finish = [this] {
        report(Type::SkillEnded);
        stopSkillParticle();
        remveSkillEffect();
    };
    heroine->runAction(sequence(moveTo(kCutInEntrance, centre), delay(kCutInPose), speak, delay(kCutInSpeech), finish));
    startSkillParticle();
}

void BattleEffect::remveSkillEffect() {
    removeChildByTag(kTagSkillBack);
    removeChildByTag(kTagSkillChara);
}

void BattleEffect::startSkillParticle() {
    ParticleController::startSkill(this, 0, spotlight(), kZParticle);
}

void BattleEffect::stopSkillParticle() {
    ParticleController::stopSkill(this);
}

void BattleEffect::report(Type type) {
    // Without a listener the effects play just the same.
    if (endListener_) endListener_(type);
}

}  // namespace zivrel
