#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Limits.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// Read-only access to the parameter tables: text assets of one record a line, with tabs between the fields.
/// A table is read on first use and kept while the engine runs. A record's id is its line number; an id outside the
/// table gives an empty record, and a short row one whose last fields are empty. Both are logged.
class ParamLoader {
public:
    struct COSTUME_INFO {
        int id = 0;
        std::string name;
        int stressMax = 0;
        int charm = 0;
        int type = 0;
        int price = 0;
        int cleaningPrice = 0;
        std::string comment;
    };

    struct SKILL_INFO {
        int id = 0;
        std::string name;
        int type = 0;   ///< One of `SKILL_TYPE_*`.
        int level = 0;  ///< From 1, into the strengths of its type.
        int price = 0;
        std::string effectText;
        std::string comment;
    };

    struct STAGE_INFO {
        int map = 0;
        int stage = 0;
        std::string title;
        std::string incomeText;
        std::array<int, MAX_STAGE_MENS> menIds{};
        int nusiId = 0;
        Vec2 placePos;
        Vec2 buttonPos;
    };

    /// A man or a boss man. A boss man has `defence` and `points`; a normal man's are drawn between their bounds.
    struct ENEMY_INFO {
        int id = 0;
        std::string name;
        std::string shortName;
        int type = 0;
        int defence = 0;
        int points = 0;
        int spareValue = 0;
        int defenceMin = 0;
        int pointsMin = 0;
        int defenceMax = 0;
        int pointsMax = 0;
        int speedCorrection = 0;
        std::string speechText;
        std::string comment;
    };

    struct MISSION_INFO {
        int id = 0;
        std::string text;
        int rewardPoints = 0;
        int conditionType = 0;  ///< 1 login days, 2 men won, 3 boss men won.
        int target = 0;
    };

    /// A piece of a fishing ground's decor.
    struct MAP_OBJECT_PARAM {
        std::string picture;
        int tileX = 0;
        int tileY = 0;
        float anchorX = 0;
        float anchorY = 0;
    };

    static COSTUME_INFO getCostumeInfo(int id);
    static SKILL_INFO getSkillInfo(int id);
    static ENEMY_INFO getEnemyInfo(int id);
    static ENEMY_INFO getEnemyNusiInfo(int id);
    static MISSION_INFO getMissionInfo(int id);

    /// A record whose `map` is 0 when there is no such stage.
    static STAGE_INFO getStageInfo(int map, int stage);

    /// In the order of placing.
    static std::vector<MAP_OBJECT_PARAM> getMapObject(int map, int stage);

    static std::vector<COSTUME_INFO> getCostumeInfoAll();
    static std::vector<SKILL_INFO> getSkillInfoAll();
    static std::vector<STAGE_INFO> getStageInfoAll();
    static std::vector<ENEMY_INFO> getEnemyInfoAll();
    static std::vector<ENEMY_INFO> getEnemyNusiInfoAll();
    static std::vector<MISSION_INFO> getMissionInfoAll();

    // The parsers, on the bytes of a table. They need no engine.

    static std::vector<COSTUME_INFO> parseCostumes(std::string_view table);
    static std::vector<SKILL_INFO> parseSkills(std::string_view table);
    static std::vector<STAGE_INFO> parseStages(std::string_view table);
    static std::vector<ENEMY_INFO> parseEnemies(std::string_view table);
    static std::vector<MISSION_INFO> parseMissions(std::string_view table);

    /// The table is sorted by map and stage; rows after the first later stage are not looked at.
    static std::vector<MAP_OBJECT_PARAM> parseMapObjects(std::string_view table, int map, int stage);

    /// An empty field after the last delimiter is no field.
    static std::vector<std::string> splitText(std::string_view text, char delimiter);

    /// The number at the start of the text, or 0.
    static int qjstoi(const std::string& text);
    static long long qjstoll(const std::string& text);
};

using COSTUME_INFO = ParamLoader::COSTUME_INFO;
using SKILL_INFO = ParamLoader::SKILL_INFO;
using STAGE_INFO = ParamLoader::STAGE_INFO;
using ENEMY_INFO = ParamLoader::ENEMY_INFO;
using MISSION_INFO = ParamLoader::MISSION_INFO;
using MAP_OBJECT_PARAM = ParamLoader::MAP_OBJECT_PARAM;

}  // namespace zivrel
