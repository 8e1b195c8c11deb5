#pragma once

#include <string>

// Picture names of the heroine and the men. Unmirrored, everyone faces left; a face or head has its body's canvas.

namespace zivrel {

/// Poses: 0 standing, 1 and 2 walking, 3 and 4 pulling, 6 looking around or triumphant.
std::string heroineBodyPicture(int costume, int pose = 0);

/// Faces: 1 calm, 2 straining, 3 delighted, 4 alarmed, 5 in love, 6 beaming.
std::string heroineFacePicture(int face = 1);

/// Poses: 0 standing, 1 and 2 walking.
std::string manBodyPicture(int id, bool nusi, int pose = 0);

/// Moods: 0 neutral, 1 put off, 2 interested, 3 smitten, 4 fleeing.
std::string manHeadPicture(int id, bool nusi, int mood = 0);

/// The flame behind a boss man; its frames count from 1.
std::string nusiFirePicture(int frame = 1);
inline constexpr int kNusiFireFrames = 3;
inline constexpr float kNusiFireFrameSeconds = 0.2f;

// The same names without their last number and extension, as `QJBaseChara` takes them.

std::string heroineBodyBase(int costume);
std::string manBodyBase(int id, bool nusi);
inline constexpr char kNusiFireBase[] = "chara_enemy_nusi_fire";

}  // namespace zivrel
