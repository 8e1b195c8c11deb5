#include "core/ParamLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "toolkit/QJFileLineReader.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

/// Hands out the fields of one line from left to right.
class Row {
public:
    explicit Row(const std::string& line) : line_(line), fields_(ParamLoader::splitText(line, '\t')) {}

    std::string text() {
        if (next_ == fields_.size()) logError("table row is too short: {}", line_);
        const std::size_t column = next_++;
        return column < fields_.size() ? fields_[column] : std::string();
    }

    int number() { return ParamLoader::qjstoi(text()); }
    float real() { return QJUtil::stof(text()); }
    Vec2 point() { return {static_cast<float>(number()), static_cast<float>(number())}; }
    void skip() { text(); }

private:
    std::string line_;
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

// A braced list is evaluated from left to right, so each of these reads as the columns of its table.

COSTUME_INFO readCostume(Row& row) {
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
    row.skip();
    skill.price = row.number();
    skill.effectText = row.text();
    skill.comment = row.text();
    return skill;
}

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

MAP_OBJECT_PARAM readMapObject(Row& row) {
    return {.picture = row.text(),
            .tileX = row.number(),
            .tileY = row.number(),
            .anchorX = row.real(),
            .anchorY = row.real()};
}

template <class Record>
std::vector<Record> parseRows(std::string_view table, Record (*read)(Row&)) {
    std::vector<Record> records;
    for (const std::string& line : splitLines(table)) {
        Row row(line);
        records.push_back(read(row));
    }
    return records;
}

/// One table file, read when it is first asked for, and again for as long as it yields nothing.
template <class Contents>
class Table {
public:
    using Parser = Contents (*)(std::string_view);

    Table(const char* file, Parser parse) : file_(file), parse_(parse) {}

    const Contents& all() {
        if (contents_.empty()) contents_ = parse_(readAsset(file_).value_or(""));
        return contents_;
    }

    Contents::value_type byId(int id) {
        if (id >= 1 && id <= std::ssize(all())) return contents_[id - 1];
        logError("table {} has no id {}", file_, id);
        return {};
    }

private:
    std::string file_;
    Parser parse_;
    Contents contents_;
};

struct Tables {
    Table<std::vector<COSTUME_INFO>> costumes{"db_costume", ParamLoader::parseCostumes};
    Table<std::vector<SKILL_INFO>> skills{"db_skill", ParamLoader::parseSkills};
    Table<std::vector<STAGE_INFO>> stages{"db_stage", ParamLoader::parseStages};
    Table<std::vector<ENEMY_INFO>> men{"db_enemy", ParamLoader::parseEnemies};
    Table<std::vector<ENEMY_INFO>> bossMen{"db_enemy_nusi", ParamLoader::parseEnemies};
    Table<std::vector<MISSION_INFO>> missions{"db_mission", ParamLoader::parseMissions};
    Table<std::string> mapObjects{"db_map_object", [](std::string_view bytes) { return std::string(bytes); }};
};

Tables& tables() {
    return Engine::current().shared<Tables>();
}

}  // namespace

COSTUME_INFO ParamLoader::getCostumeInfo(int id) {
    return tables().costumes.byId(id);
}

SKILL_INFO ParamLoader::getSkillInfo(int id) {
    return tables().skills.byId(id);
}

ENEMY_INFO ParamLoader::getEnemyInfo(int id) {
    return tables().men.byId(id);
}

ENEMY_INFO ParamLoader::getEnemyNusiInfo(int id) {
    return tables().bossMen.byId(id);
}

MISSION_INFO ParamLoader::getMissionInfo(int id) {
    return tables().missions.byId(id);
}

STAGE_INFO ParamLoader::getStageInfo(int map, int stage) {
    for (const STAGE_INFO& info : tables().stages.all()) {
        if (info.map == map && info.stage == stage) return info;
    }
    return {};
}

std::vector<MAP_OBJECT_PARAM> ParamLoader::getMapObject(int map, int stage) {
    return parseMapObjects(tables().mapObjects.all(), map, stage);
}

std::vector<COSTUME_INFO> ParamLoader::getCostumeInfoAll() {
    return tables().costumes.all();
}

std::vector<SKILL_INFO> ParamLoader::getSkillInfoAll() {
    return tables().skills.all();
}

std::vector<STAGE_INFO> ParamLoader::getStageInfoAll() {
    return tables().stages.all();
}

std::vector<ENEMY_INFO> ParamLoader::getEnemyInfoAll() {
    return tables().men.all();
}

std::vector<ENEMY_INFO> ParamLoader::getEnemyNusiInfoAll() {
    return tables().bossMen.all();
}

std::vector<MISSION_INFO> ParamLoader::getMissionInfoAll() {
    return tables().missions.all();
}

std::vector<COSTUME_INFO> ParamLoader::parseCostumes(std::string_view table) {
    return parseRows(table, readCostume);
}

std::vector<SKILL_INFO> ParamLoader::parseSkills(std::string_view table) {
    return parseRows(table, readSkill);
}

std::vector<STAGE_INFO> ParamLoader::parseStages(std::string_view table) {
    return parseRows(table, readStage);
}

std::vector<ENEMY_INFO> ParamLoader::parseEnemies(std::string_view table) {
    return parseRows(table, readEnemy);
}

std::vector<MISSION_INFO> ParamLoader::parseMissions(std::string_view table) {
    return parseRows(table, readMission);
}

std::vector<MAP_OBJECT_PARAM> ParamLoader::parseMapObjects(std::string_view table, int map, int stage) {
    const std::pair wanted{map, stage};
    std::vector<MAP_OBJECT_PARAM> objects;
    for (const std::string& line : splitLines(table)) {
        Row row(line);
        const std::pair place{row.number(), row.number()};
        if (place > wanted) break;
        if (place == wanted) objects.push_back(readMapObject(row));
    }
    return objects;
}

std::vector<std::string> ParamLoader::splitText(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    while (!text.empty()) {
        const std::string& field = fields.emplace_back(text.substr(0, text.find(delimiter)));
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
