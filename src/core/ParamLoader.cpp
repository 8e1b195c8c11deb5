/*
 * Turns tab-separated tables into records. A `Row` hands out the fields of a line in order, a
 * reader function assigns them to the record's members, and `readRows` does this for a whole
 * table. `Table` keeps the records of one file within the engine's shared `Tables`, and the
 * getters return copies from there. Map objects differ: their lines are kept and parsed anew on
 * each request. The `parse` functions run the same readers on the caller's text and leave the
 * shared tables alone.
 */
#include "core/ParamLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "toolkit/QJFileLineReader.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

/// Hands out the fields of one line from left to right.
class Row {
public:
    explicit Row(const std::string& line) : line_(line), fields_(ParamLoader::splitText(line, '\t')) {}

    std::string text() {
        // Equal only at the first read past the end, so a short line is logged once; the reads
        // after it quietly give empty text.
        if (next_ == fields_.size()) logError("table row is too short: {}", line_);
        const std::size_t column = next_++;
        return column < fields_.size() ? fields_[column] : std::string();
    }

    // A field without a number, or one missing from a short line, reads as 0.
    int number() { return ParamLoader::qjstoi(text()); }
    float real() { return QJUtil::stof(text()); }
    // The braces fix the order, x before y; as arguments in parentheses the two reads could happen
    // either way round.
    Vec2 point() { return {static_cast<float>(number()), static_cast<float>(number())}; }
    void skip() { text(); }

private:
    std::string line_;
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

// A braced list is evaluated from left to right, so each of these reads as the columns of its table.

COSTUME_INFO readCostume(Row& row) {
    // Designated members must follow their order of declaration, so the struct has to list them in
    // column order too.
    return {.id = row.number(),
            .name = row.text(),
            .stressMax = row.number(),
            .charm = row.number(),
            .type = row.number(),
            .price = row.number(),
            .cleaningPrice = row.number(),
            .comment = row.text()};
}

SKILL_INFO readSkill(Row& row) {
    SKILL_INFO skill{.id = row.number(), .name = row.text(), .type = row.number(), .level = row.number()};
    // The fifth column is not used, but it must be consumed or the price would be read from it.
    row.skip();
    skill.price = row.number();
    skill.effectText = row.text();
    skill.comment = row.text();
    return skill;
}

// Takes twelve columns: map, stage, two texts, three men, the boss man, then x and y of each of
// the two positions.
STAGE_INFO readStage(Row& row) {
    return {.map = row.number(),
            .stage = row.number(),
            .title = row.text(),
            .incomeText = row.text(),
            .menIds = {row.number(), row.number(), row.number()},
            .nusiId = row.number(),
            .placePos = row.point(),
            .buttonPos = row.point()};
}

ENEMY_INFO readEnemy(Row& row) {
    return {.id = row.number(),
            .name = row.text(),
            .shortName = row.text(),
            .type = row.number(),
            .defence = row.number(),
            .points = row.number(),
            .spareValue = row.number(),
            .defenceMin = row.number(),
            .pointsMin = row.number(),
            .defenceMax = row.number(),
            .pointsMax = row.number(),
            .speedCorrection = row.number(),
            .speechText = row.text(),
            .comment = row.text()};
}

MISSION_INFO readMission(Row& row) {
    return {.id = row.number(),
            .text = row.text(),
            .rewardPoints = row.number(),
            .conditionType = row.number(),
            .target = row.number()};
}

// Starts at the third column, since `readMapObjects` has already taken map and stage from the row.
MAP_OBJECT_PARAM readMapObject(Row& row) {
    return {.picture = row.text(),
            .tileX = row.number(),
            .tileY = row.number(),
            .anchorX = row.real(),
            .anchorY = row.real()};
}

using Lines = std::vector<std::string>;

// Each line yields a record even if fields are missing, so a record's index equals its line's.
// `Table::byId` relies on that.
template <class Record>
std::vector<Record> readRows(const Lines& lines, Record (*read)(Row&)) {
    std::vector<Record> records;
    for (const std::string& line : lines) {
        Row row(line);
        records.push_back(read(row));
    }
    return records;
}

std::vector<MAP_OBJECT_PARAM> readMapObjects(const Lines& lines, int map, int stage) {
    const std::pair wanted{map, stage};
    std::vector<MAP_OBJECT_PARAM> objects;
    for (const std::string& line : lines) {
        Row row(line);
        const std::pair place{row.number(), row.number()};
        // Pairs compare by map, then by stage, and the lines must be sorted that way. For map 2,
        // stage 1 a line of 1, 4 is passed over, 2, 1 is taken and 2, 2 ends the search; a
        // matching line after that would be missed.
        if (place > wanted) break;
        if (place == wanted) objects.push_back(readMapObject(row));
    }
    return objects;
}

Lines linesOf(const std::string& file) {
    Lines lines = QJFileLineReader(file);
    if (lines.empty()) reportMissingAsset(file);
    return lines;
}

/// One table file, read when it is first asked for, and again for as long as it yields nothing.
template <class Record>
class Table {
public:
    Table(const char* file, Record (*read)(Row&)) : file_(file), read_(read) {}

    const std::vector<Record>& all() {
        if (records_.empty()) records_ = readRows(linesOf(file_), read_);
        return records_;
    }

    Record byId(int id) {
        // Goes by position, not by the id column: id 1 is the first line. The call to `all` also
        // fills `records_` before it is indexed.
        if (id >= 1 && id <= std::ssize(all())) return records_[id - 1];
        logError("table {} has no id {}", file_, id);
        // An unknown id gives an empty record, so callers need not expect a failure.
        return {};
    }

private:
    std::string file_;
    Record (*read_)(Row&);
    std::vector<Record> records_;
};

struct Tables {
    Table<COSTUME_INFO> _arrCostumeInfo{"db_costume", readCostume};
    Table<SKILL_INFO> _arrSkillInfo{"db_skill", readSkill};
    Table<STAGE_INFO> _arrStageInfo{"db_stage", readStage};
    Table<ENEMY_INFO> _arrEnemyInfo{"db_enemy", readEnemy};
    Table<ENEMY_INFO> _arrEnemyNusiInfo{"db_enemy_nusi", readEnemy};
    Table<MISSION_INFO> _arrMissioniInfo{"db_mission", readMission};
    Lines _arrMapObject;
};

Tables& tables() {
    return Engine::current().shared<Tables>();
}

}  // namespace

COSTUME_INFO ParamLoader::getCostumeInfo(int id) {
    return tables()._arrCostumeInfo.byId(id);
}

SKILL_INFO ParamLoader::getSkillInfo(int id) {
    return tables()._arrSkillInfo.byId(id);
}

ENEMY_INFO ParamLoader::getEnemyInfo(int id) {
    return tables()._arrEnemyInfo.byId(id);
}

ENEMY_INFO ParamLoader::getEnemyNusiInfo(int id) {
    return tables()._arrEnemyNusiInfo.byId(id);
}

MISSION_INFO ParamLoader::getMissionInfo(int id) {
    return tables()._arrMissioniInfo.byId(id);
}

STAGE_INFO ParamLoader::getStageInfo(int map, int stage) {
    for (const STAGE_INFO& info : tables()._arrStageInfo.all()) {
        // Searches by both numbers, as a stage number repeats from map to map. No match gives an
        // empty record and, unlike `byId`, logs nothing.
        if (info.map == map && info.stage == stage) return info;
    }
    return {};
}

std::vector<MAP_OBJECT_PARAM> ParamLoader::getMapObject(int map, int stage) {
    Lines& lines = tables()._arrMapObject;
    // Like a `Table`, tries the file again as long as it has yielded no lines.
    if (lines.empty()) lines = linesOf("db_map_object");
    return readMapObjects(lines, map, stage);
}

std::vector<COSTUME_INFO> ParamLoader::getCostumeInfoAll() {
    return tables()._arrCostumeInfo.all();
}

std::vector<SKILL_INFO> ParamLoader::getSkillInfoAll() {
    return tables()._arrSkillInfo.all();
}

std::vector<STAGE_INFO> ParamLoader::getStageInfoAll() {
    return tables()._arrStageInfo.all();
}

std::vector<ENEMY_INFO> ParamLoader::getEnemyInfoAll() {
    return tables()._arrEnemyInfo.all();
}

std::vector<ENEMY_INFO> ParamLoader::getEnemyNusiInfoAll() {
    return tables()._arrEnemyNusiInfo.all();
}

std::vector<MISSION_INFO> ParamLoader::getMissionInfoAll() {
    return tables()._arrMissioniInfo.all();
}

std::vector<COSTUME_INFO> ParamLoader::parseCostumes(std::string_view table) {
    return readRows(splitLines(table), readCostume);
}

std::vector<SKILL_INFO> ParamLoader::parseSkills(std::string_view table) {
    return readRows(splitLines(table), readSkill);
}

std::vector<STAGE_INFO> ParamLoader::parseStages(std::string_view table) {
    return readRows(splitLines(table), readStage);
}

std::vector<ENEMY_INFO> ParamLoader::parseEnemies(std::string_view table) {
    return readRows(splitLines(table), readEnemy);
}

std::vector<MISSION_INFO> ParamLoader::parseMissions(std::string_view table) {
    return readRows(splitLines(table), readMission);
}

std::vector<MAP_OBJECT_PARAM> ParamLoader::parseMapObjects(std::string_view table, int map, int stage) {
    return readMapObjects(splitLines(table), map, stage);
}

// Keeps empty fields between delimiters, but a delimiter at the end adds none: "a,,b," split at
// commas gives "a", "" and "b". Empty text gives no fields.
std::vector<std::string> ParamLoader::splitText(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    while (!text.empty()) {
        const std::string& field = fields.emplace_back(text.substr(0, text.find(delimiter)));
        // Drops the field and its delimiter. The last field may have none after it: for "ab" the
        // size plus one is 3, and the minimum holds it at 2.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    return fields;
}

int ParamLoader::qjstoi(const std::string& text) {
    return QJUtil::stoi(text);
}

long long ParamLoader::qjstoll(const std::string& text) {
    return QJUtil::stoll(text);
}

}  // namespace zivrel
