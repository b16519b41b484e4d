#pragma once

#include "ScriptModel.h"
#include "nls/ScriptMap.h"

// The model the script tables were compiled from, built once per test run.
namespace testtext {

const dictgen::ScriptModel& scriptModel();
const dictgen::DirectionModel& directionModel(nls::Script target);

// A `target` column with a row for each direction, for _data() functions.
void addScriptDirections();

} // namespace testtext
