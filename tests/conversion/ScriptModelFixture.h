#pragma once

#include "ClassicalModel.h"
#include "ScriptModel.h"
#include "nls/ScriptMap.h"

#include <string>
#include <vector>

// The model the script tables were compiled from, built once per test run.
namespace testtext {

const dictgen::ScriptModel& scriptModel();
const dictgen::DirectionModel& directionModel(nls::Script target);
// The classical usage the tables were compiled with.
const dictgen::ClassicalModel& classicalModel();

// The two characters of each pair whose neighbour context the model learnt,
// sorted: text the phrases alone would not build.
std::vector<std::u32string> contextPairs(const dictgen::DirectionModel& model);

// A `target` column with a row for each direction, for _data() functions.
void addScriptDirections();

} // namespace testtext
