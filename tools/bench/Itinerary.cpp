/*
 * Builds a tour of the game as an ordered list of named stops. Small visits such as press, wait
 * and go are functions that take the player, and `+` chains them into longer ones; nothing happens
 * until the caller runs a stop. The order matters, because many stops begin where the one before
 * ended, often by closing its popup. Stops that need a certain state set it through the game's
 * data and then change the scene.
 */
#include "bench/Itinerary.h"

#include "core/Game.h"
#include "menu/TutorialPop.h"

namespace zivrel::bench {

using namespace driver;

namespace {

using Visit = std::function<void(Player&)>;

// Shared by the stops that leave a popup and by the tutorial reader, which must not take this
// button for a topic.
const Query kClose = withPicture("btn_pop_close.png");

// Runs the left visit to its end before the right one. Both are captured by copy, so the result
// doesn't depend on the operands' lifetime.
Visit operator+(Visit first, Visit second) {
    return [=](Player& player) {
        first(player);
        second(player);
    };
}

Visit press(Query button) {
    // The query is kept and evaluated only when the visit runs, so the button need not exist while
    // the list is being built.
    return [=](Player& player) { player.press(button); };
}

Visit press(const char* picture) {
    return press(withPicture(picture));
}

Visit waitFor(Query query) {
    return [=](Player& player) { player.waitFor(query); };
}

Visit wait(double seconds) {
    return [=](Player& player) { player.wait(seconds); };
}

Visit go(Player::Input changeScene) {
    return [=](Player& player) { player.go(changeScene); };
}

/// Flicks a list a few times, and back again.
Visit scroll(Vec2 by) {
    return [=](Player& player) {
        constexpr int kFlicks = 3;
        const Vec2 middle{visibleSize().width / 2, 400};
        for (const Vec2 way : {by, -by}) {
            for (int flick = 0; flick < kFlicks; ++flick) {
                // Each swipe is centred on the middle: for (0, 300) the finger goes from y = 250
                // to 550, and on the way back from 550 to 250.
                player.swipe(middle - way / 2, way, 0.15);
                player.wait(0.3);
            }
        }
        player.wait(0.5);
    };
}

void turnEveryMap(Player& player) {
    // MAX_MAP - 1 presses lead from the first map to the last.
    for (int map = 1; map < MAX_MAP; ++map) player.press(withPicture("btn_arrow_right.png"));
}

void readEveryTutorial(Player& player) {
    // The topics are looked up once and their positions reused, so the popup must look the same
    // each time a tutorial closes.
    std::vector<NodeView> topics = findAll(enabled() && within(ofClass("HowToPop")));
    // The close button also lies within the popup and is enabled, so it would be tapped as if it
    // were a topic.
    std::erase_if(topics, kClose.matches);
    for (std::size_t topic = 0; topic < MAX_TUTORIAL_PAGE.size(); ++topic) {
        player.tap(topics.at(topic).center());
        // A tutorial of three pages takes two presses of this button, then one of the other on its
        // last page. With too few topics found, at() throws.
        for (int page = 1; page < MAX_TUTORIAL_PAGE[topic]; ++page) player.press(withPicture("btn_pop_tutorial01.png"));
        player.press(withPicture("btn_pop_tutorial02.png"));
    }
}

void toShopWithACostumeForSale() {
    // The full save owns every costume, so one has to be given up before the shop has any to sell.
    gdm()->setGetCostume(2, false);
    gts()->toMainMenuScene(SceneType::Shop);
}

void toMap() {
    gts()->toMainMenuScene(SceneType::MainMap);
}

/// The map's last stage, with its boss man.
void toFishing(int map) {
    gdm()->setMapNow(map);
    // Maps count from 1 but the array from 0. Since the stage is the map's highest, it depends on
    // the map and is set along with it.
    gdm()->setBattleStage(MAX_STAGES[map - 1]);
    gdm()->setShowNusiFlag(true);
    gts()->toFishingScene();
}

void toFishingWornOut() {
    // The wear must be set before the scene is entered, and it is raised to the costume's full
    // limit.
    gdm()->setCostumeStress(gdm()->getEquipCostume(), wornCostumeInfo().stressMax);
    toFishing(1);
}

void toBossBattle() {
    gdm()->setEquipCostume(MAX_COSTUME);
    gdm()->setBattleEnemy(1);
    gdm()->setBattleEnemyNusi(true);
    gts()->toBattleScene();
}

void useEverySkill(Player& player) {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        // Every skill gets a fresh battle; the first uses the one that is already running.
        if (slot > 1) player.go(toBossBattle);
        // The file name comes from the skill in the slot, not from the slot: skill 3 gives
        // icon_skil03.png.
        player.press(withPicture(format("icon_skil{:02}.png", gdm()->getEquipSkill(slot))));
    }
}

Visit fight(bool toWin) {
    return [=](Player& player) { player.fight(toWin); };
}

}  // namespace

std::vector<Stop> itinerary() {
    const Visit scrollDownAndUp = scroll({0, 300});
    const Visit scrollSideways = scroll({-300, 0});
    std::vector<Stop> stops{
        {"title", wait(0)},
        {"map", &Player::startGame},
        {"map, turning pages", turnEveryMap},
        {"missions", press("btn_map_mail.png") + scrollDownAndUp},
        {"missions, done", press("btn_mission_tab01_off.png")},
        {"settings", press(kClose) + press("btn_map_config.png")},
        {"how to play", press(withText("遊び方"))},
        {"tutorials", readEveryTutorial},
        {"present", go(toMap) + press("btn_pickup.png")},
        {"point packs", press(kClose) + press("btn_menu_plus.png")},
        {"costumes", press(kClose) + press("btn_menu_equip.png") + scrollSideways},
        {"changing costume", press("flame_equip_costume.png")},
        {"skills", press("btn_equip_skill.png") + scrollSideways},
        {"skill's details", press(ofClass("SkillCustomButton"))},
        {"shop, costumes", go(toMap) + press("btn_menu_shop01.png") + scrollDownAndUp},
        {"shop, skills", press("btn_shop_skill.png") + scrollDownAndUp},
        {"shop, an item", go(toShopWithACostumeForSale) + press("flame_shop01.png")},
        {"collection, men", press(kClose) + press("btn_menu_list.png") + scrollDownAndUp},
        {"collection, boss men", press("btn_nusi_mens.png") + scrollDownAndUp},
        {"collection, a profile", press("flame_list_*01.png")},
    };
    for (int map = 1; map <= MAX_MAP; ++map) {
        // The map is captured by value, because the visit runs long after this loop has ended.
        stops.push_back({format("fishing, map {}", map), go([map] { toFishing(map); })});
    }
    // The battle stop only waits, as hooking a man leads into the battle. Winning ends the one
    // begun for the last skill, so losing needs a new one.
    stops.insert(stops.end(), {
                                  {"fishing, cast and hook", go([] { toFishing(1); }) + &Player::hookAMan},
                                  {"battle", waitFor(ofClass("BattleLayer"))},
                                  {"battle, cut-ins", useEverySkill},
                                  {"battle, won", fight(true)},
                                  {"battle, lost", go(toBossBattle) + fight(false)},
                                  {"cleaning", go(toFishingWornOut)},
                                  {"ending", go([] { gts()->toEndingScene(); }) + wait(8)},
                              });
    return stops;
}

}  // namespace zivrel::bench
