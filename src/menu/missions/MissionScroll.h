#pragma once

#include <vector>

#include "core/ParamLoader.h"
#include "toolkit/Prelude.h"

namespace engine {
class ScrollView;
}

namespace zivrel {

/// One tab's list of missions, as they stood when it was made. A mission that is collected turns into a done row where
/// it is.
class MissionScroll : public Creatable<MissionScroll, Layer> {
public:
    enum class ListMode { Done = 1, ToDo };

    using Layer::init;
    void init(ListMode listMode);

private:
    static std::vector<int> createMissionList(ListMode listMode);
    void initScroll(const std::vector<int>& ids);
    Sprite* createInfoFlame(const MISSION_INFO& mission, const char* picture, Vec2 at, int z);
    void createInfoFlameToDo(const MISSION_INFO& mission, bool achieved, Vec2 at);
    void createInfoFlameDone(const MISSION_INFO& mission, Vec2 at);
    static void collect(const MISSION_INFO& mission, Sprite* row);
    static void replaceToDoDone(Sprite* row);
    static void updateDB(int id, int rewardPoints);

    ScrollView* scroll_ = nullptr;
};

}  // namespace zivrel
