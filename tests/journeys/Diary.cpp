/*
 * Prints a diary as a report: a row for each chapter, then the win counts of comparable battles,
 * then two closing figures. The ratio of charm to defence is not stored but worked back from the
 * width of a battle's zone, and both the rows and the bands rest on it.
 */
#include "journeys/Diary.h"

#include <algorithm>
#include <cmath>

namespace zivrel::test {
namespace {

/// A zone is this wide when charm equals defence, and goes with the square of their ratio.
constexpr float kEvenZoneWidth = 56;
constexpr std::size_t kOpeningBouts = 3;

struct Band {
    float from;
    float to;
    float arrowSpeed;
};
// A ratio from 0.79 up to 0.9 falls into no band, and each band counts battles at its own arrow
// speed only.
constexpr std::array<Band, 4> kBands{{{0.6f, 0.7f, 600}, {0.7f, 0.744f, 600}, {0.744f, 0.79f, 300}, {0.9f, 2, 300}}};

// Undoes the square: a zone 56 wide gives 1, one of 14 gives 0.5 and one of 224 gives 2.
float advantageIn(const Bout& bout) {
    return std::sqrt(bout.zoneWidth / kEvenZoneWidth);
}

/// The mean over the first few battles on a new stage.
float openingAdvantage(const Diary::Chapter& chapter) {
    // A chapter without battles has a count of 0, so the loop and its division are skipped and the
    // mean is 0.
    const std::size_t count = std::min(chapter.bouts.size(), kOpeningBouts);
    float mean = 0;
    for (std::size_t i = 0; i < count; ++i) mean += advantageIn(chapter.bouts[i]) / count;
    return mean;
}

void writeChapter(std::ostream& out, int number, const Diary::Chapter& chapter) {
    out << format("{:5} {:7.1f} {:8} {:6} {:8} {:4} {:9} {:10} {:14.2f}\n", number, chapter.startedAt / 60,
                  chapter.costume, chapter.casts, chapter.bouts.size(),
                  std::ranges::count_if(chapter.bouts, &Bout::won), chapter.prizes, chapter.cleanings,
                  openingAdvantage(chapter));
}

void writeBand(std::ostream& out, const Band& band, const Diary& diary) {
    int fought = 0;
    int won = 0;
    for (const Diary::Chapter& chapter : diary.chapters) {
        for (const Bout& bout : chapter.bouts) {
            const bool isPlain = bout.zones == 3 && bout.chances == 3 && !bout.usedSkill;
            // The upper limit is excluded, so neighbouring bands never count a battle twice: a
            // ratio of 0.7 belongs to the second band only.
            const bool isInBand = advantageIn(bout) >= band.from && advantageIn(bout) < band.to;
            if (!isPlain || !isInBand || bout.arrowSpeed != band.arrowSpeed) continue;
            ++fought;
            won += bout.won;
        }
    }
    out << format("charm / defence {:.3f} to {:.3f}: won {} of {}\n", band.from, band.to, won, fought);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Diary& diary) {
    out << "stage  minute  costume  casts  battles  won    prizes  cleanings  charm/defence\n";
    for (int number = 0; const Diary::Chapter& chapter : diary.chapters) writeChapter(out, ++number, chapter);
    out << "Battles of three hits and three chances, without a skill:\n";
    for (const Band& band : kBands) writeBand(out, band, diary);
    return out << format("First catch at cast {}. The dearest cleaning took {:.0f} % of what the costume had won.\n",
                         diary.castsToFirstCatch, diary.dearestCleaning * 100);
}

}  // namespace zivrel::test
