/*
 * Shows a tutorial as a row of pictures that slides left by one page width at a time. The first
 * picture is the popup itself and the others are its children, so moving the popup moves them all.
 * page_ counts from 1 and decides which button is shown, where it stands and which voice plays; it
 * advances only when a slide has ended.
 */
#include "menu/TutorialPop.h"

#include "core/Controls.h"
#include "core/Game.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagNext = 10, kTagClose = 20 };
constexpr int kZButton = 1;

constexpr float kPageWidth = 852;
constexpr float kSlideSeconds = 0.3f;

/// Pages whose picture leaves the buttons another place than the usual one; x counts from the screen's centre.
struct ButtonPlace {
    int id;
    int firstPage;
    int lastPage;
    Vec2 at;
};

constexpr std::array<ButtonPlace, 3> kButtonPlaces{{
    {tutorial::kGame, 1, 3, {163, 607}},
    {tutorial::kCostumes, 3, 3, {221, 330}},
    {tutorial::kShop, 3, 3, {195, 530}},
}};
constexpr Vec2 kUsualButtonPlace{221, 348};

struct PageVoice {
    int id;
    int page;
    void (AudioEngineVT::*play)();
};

constexpr std::array<PageVoice, 4> kPageVoices{{
    {tutorial::kCasting, 1, &AudioEngineVT::voiceTutorialCast},
    {tutorial::kCasting, 2, &AudioEngineVT::voiceTutorialMob},
    {tutorial::kBattle, 1, &AudioEngineVT::voiceTutorialBattle},
    {tutorial::kBattle, 3, &AudioEngineVT::voiceTutorialBattleFailed},
}};

}  // namespace

bool TutorialPop::init() {
    QJBasePopup::init(ModalType::Modal);
    return true;
}

// id_ is set before anything is built, since the picture names and the page count come from it. An
// id outside 1 to 6 makes pageCount throw.
void TutorialPop::init(int id, bool replay) {
    page_ = 1;
    id_ = id;
    replay_ = replay;
    initPop();
    createAllPage();
    initMenu();
    setShowPopActionSec(kSlideSeconds, 1);
}

// Tutorial 3, page 2 gives tutorial0302.png.
std::string TutorialPop::pagePicture(int page) const {
    return format("tutorial{:02}{:02}.png", id_, page);
}

void TutorialPop::initPop() {
    setBackLayerColor();
    setPopup(pagePicture(1), false, ShowType::Right);
}

void TutorialPop::createAllPage() {
    for (int page = 2; page <= pageCount(); ++page) {
        const Vec2 at = visibleSize().center() + Vec2((page - 1) * kPageWidth, 0);
        getPopup()->addChild(QJUI::createSprite(pagePicture(page), at));
    }
}

void TutorialPop::initMenu() {
    nextButton_ = addChild(QJUI::createButtonTutorialNext(getButtonPos()), kZButton, kTagNext);
    onPress(nextButton_, [this] { showNextPage(); });

    closeButton_ = addChild(QJUI::createButtonTutorialClose(getButtonPos()), kZButton, kTagClose);
    onPress(closeButton_, [this] {
        // Both buttons are hidden first, so that no second press lands while the popup leaves.
        setMenuVisible(false);
        startClosePopup();
    });
    setMenuVisible(false);
}

Vec2 TutorialPop::getButtonPos() const {
    // The range includes both ends: kGame has its own place on pages 1 to 3 and the usual one from
    // page 4.
    for (const ButtonPlace& place : kButtonPlaces) {
        if (place.id == id_ && place.firstPage <= page_ && page_ <= place.lastPage) return fromBottomCenter(place.at);
    }
    return fromBottomCenter(kUsualButtonPlace);
}

void TutorialPop::setMenuVisible(bool visible) {
    nextButton_->setPosition(getButtonPos());
    closeButton_->setPosition(getButtonPos());
    nextButton_->setVisible(visible && page_ < pageCount());
    closeButton_->setVisible(visible && page_ >= pageCount());
}

void TutorialPop::endShowPopup() {
    playPageVoice();
    setMenuVisible(true);
    InitScene::sharedInstance()->showProcTime(false, "TotoPop表示終わり");
}

void TutorialPop::showNextPage() {
    if (page_ >= pageCount()) return;
    // Leaving page 1 moves the popup to x = 426 - 852 = -426, and leaving page 2 to -1278.
    const Vec2 target{kPageWidth / 2 - kPageWidth * page_, visibleSize().height / 2};
    getPopup()->runAction(sequence(moveTo(kSlideSeconds, target), [this] { endPageTurn(); }));
    // page_ still holds the old page here, so the buttons keep their place until the slide has
    // ended.
    setMenuVisible(false);
}

void TutorialPop::endPageTurn() {
    ++page_;
    setMenuVisible(true);
    logDebug("チュートリアル[{}]：[{}]ページ目", id_, page_);
    playPageVoice();
    // The last page is recorded on arrival, not on closing. This runs only after a turn, so a
    // tutorial needs at least two pages to be recorded.
    if (page_ < pageCount() || replay_) return;

    logDebug("チュートリアル[{}]最終ページ DB保存", id_);
    gdm()->setTutorialShow(id_, true);
    gdm()->saveGameData();
}

void TutorialPop::playPageVoice() const {
    for (const PageVoice& voice : kPageVoices) {
        if (voice.id == id_ && voice.page == page_) (gam()->*voice.play)();
    }
}

}  // namespace zivrel
