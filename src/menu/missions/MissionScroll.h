#pragma once

#include <vector>

#include "core/ParamLoader.h"
#include "toolkit/Prelude.h"

namespace engine {
class ScrollView;
}

namespace zivrel {

enum class MissionState {
    Done = 1,  ///< The reward was collected.
    Open,
    Achieved,  ///< The reward can be collected.
};

/// One tab's list of missions, as they stood when it was made. A mission that is collected turns into a done row where
/// it is.
class MissionScroll : public Creatable<MissionScroll, Layer> {
public:
    enum class ListMode { Done = 1, ToDo };

    using Layer::init;
    void init(ListMode listMode);

private:
    void createMissionList();
    void addMissionClearList();
    void initScroll();
    Sprite* addRow(const MISSION_INFO& mission, const char* picture, Vec2 at, int z);
    void createInfoFlame(int id, MissionState state, Vec2 at);
    void createInfoFlameToDo(const MISSION_INFO& mission, MissionState state, Vec2 at);
    void createInfoFlameDone(const MISSION_INFO& mission, Vec2 at);
    static void collect(const MISSION_INFO& mission, Sprite* row);
    static void replaceToDoDone(Sprite* row);
    static void updateDB(int id, int rewardPoints);

    ListMode listMode_ = ListMode::ToDo;

    /// At index id - 1.
    std::vector<MissionState> missionStates_;
    int clearedCount_ = 0;
    int openCount_ = 0;
    ScrollView* scroll_ = nullptr;
};

}  // namespace zivrel
