/*
 * Puts a headless game through one round after another, to show whether the count of live objects
 * grows and how far the game outruns real time. The Player's callback adds up the seconds that
 * each touch and its frame take. A round starts and ends on the settled map, which is why
 * playRound waits for the scene change to finish before it returns.
 */
#include "bench/Rounds.h"

#include "bench/Measure.h"
#include "bench/Player.h"
#include "core/Game.h"
#include "driver/HeadlessGame.h"
#include "support/TempFolder.h"

namespace zivrel::bench {

using namespace driver;

namespace {

/// One battle in so many is lost.
constexpr int kRoundsToALoss = 5;

void playRound(Player& player, bool toWin) {
    gdm()->setCostumeStress(gdm()->getEquipCostume(), 0);
    player.press(withPicture("btn_map_state00.png"));
    player.waitFor(ofClass("FishingCharaMain"));
    player.hookAMan();
    player.fight(toWin);
    player.wait(1);
    player.tap(findFront(withText("マップに戻る")).value().center());
    player.waitFor(ofClass("MainMapLayer"));
    player.settle();
}

}  // namespace

RoundFigures playRounds() {
    const test::TempFolder saves;
    HeadlessGame game({.dataDir = saves.path()});
    double busy = 0;
    Player player([&](const Player::Input& input) {
        busy += secondsFor([&] {
            input();
            game.runFrame();
        });
    });
    player.waitFor(withPicture("logo_title_start.png"));
    fillSave();
    player.startGame();

    RoundFigures figures;
    for (int round = 1; round <= kRounds; ++round) {
        // Rounds 1, 6, 11 and so on leave a remainder of 1 and are lost. Both rounds whose objects
        // are counted, 2 and 200, are therefore meant to be won, which keeps the two counts
        // comparable.
        playRound(player, round % kRoundsToALoss != 1);
        // Empties the event log, which would otherwise keep the events of every round.
        game.log().take();
        if (round == 2) figures.objectsAfterSecond = Object::aliveCount();
    }
    figures.objectsAfterLast = Object::aliveCount();
    figures.timesRealTime = game.clock()->steadySeconds() / busy;
    return figures;
}

}  // namespace zivrel::bench
