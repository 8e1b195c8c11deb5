#pragma once

// The core as a screen sees it: constants, tables, shared rules, and the root scene's managers under short names.

#include "core/AudioEngineVT.h"
#include "core/BuildSettings.h"
#include "core/CharaPictures.h"
#include "core/CustomEvents.h"
#include "core/InitScene.h"
#include "core/Limits.h"
#include "core/ParamLoader.h"
#include "core/Rules.h"
#include "core/SceneType.h"
#include "core/Skills.h"
#include "core/TransScenes.h"
#include "core/points/MoneyManager.h"
#include "core/save/GameDM.h"
#include "toolkit/QJRandom.h"
