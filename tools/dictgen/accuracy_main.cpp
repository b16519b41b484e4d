// tamsel-accuracy [OPENCC_DIR [CORPUS_PAIRS [CORPUS_CHARACTERS [SIMPLIFIED TRADITIONAL]...]]]
// How well the script mapping converts words it has never seen. Ten-fold cross-validation over the phrase tables: each phrase is
// converted by a model built without its fold, and compared with the form
// the dictionary gives it. The same folds are run through forward longest
// match (OpenCC's segmentation) on the same data, for comparison. Run with
// no context and with the context the phrases teach. Each pair of files after them is held-out text, simplified
// lines and the traditional lines they came from (tools/poetrycounts/
// evaluate.py scores such text beside OpenCC itself).
#include "ReferenceMapper.h"
#include "ScriptModel.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using dictgen::DirectionModel;

std::u32string forwardLongestMatch(const DirectionModel& model, std::u32string_view text)
{
    std::u32string out(text);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t matched = 0;
        for (std::size_t len = std::min(model.longestPhrase, text.size() - i); len >= 2 && !matched; --len) {
            const auto it = model.phrases.find(std::u32string(text.substr(i, len)));
            if (it != model.phrases.end()) {
                out.replace(i, len, it->second);
                matched = len;
            }
        }
        if (!matched) {
            out[i] = model.defaultForm(text[i]);
            matched = 1;
        }
        i += matched;
    }
    return out;
}

std::u32string charactersAlone(const DirectionModel& model, std::u32string text)
{
    for (auto& c : text)
        c = model.defaultForm(c);
    return text;
}

struct Score {
    std::size_t words = 0, ours = 0, forward = 0;
    void add(bool oursRight, bool forwardRight)
    {
        ++words;
        ours += oursRight;
        forward += forwardRight;
    }
};

void report(const char* name, const Score& s, const char* unit = "words")
{
    std::printf("  %-34s %7zu %s   ours %6.2f%%   forward longest match %6.2f%%\n", name, s.words, unit,
                100.0 * double(s.ours) / double(s.words), 100.0 * double(s.forward) / double(s.words));
}

enum class Context { None, Phrases };

// The neighbour context of the model learnt again from the evidence the
// context allows.
void relearn(DirectionModel& model, Context context)
{
    if (context == Context::None)
        model.formAfter.clear(), model.formBefore.clear();
    else
        dictgen::learnContext(model);
}

void evaluate(const char* title, const DirectionModel& full, Context context)
{
    constexpr std::size_t kFolds = 10;
    Score all, hard;
    std::vector<std::string> samples;
    for (std::size_t fold = 0; fold < kFolds; ++fold) {
        DirectionModel reduced = full;
        std::vector<std::pair<std::u32string, std::u32string>> heldOut;
        for (const auto& [key, value] : full.phrases) {
            if (std::hash<std::u32string>{}(key) % kFolds == fold) {
                heldOut.emplace_back(key, value);
                reduced.phrases.erase(key);
                reduced.wordCosts.erase(key);
            }
        }
        relearn(reduced, context);
        for (const auto& [key, value] : heldOut) {
            const std::u32string ours = dictgen::referenceMap(reduced, key);
            const std::u32string forward = forwardLongestMatch(reduced, key);
            all.add(ours == value, forward == value);
            if (charactersAlone(full, key) != value) {
                hard.add(ours == value, forward == value);
                if (ours != value && samples.size() < 12)
                    samples.push_back(dictgen::toUtf8(key) + " -> " + dictgen::toUtf8(ours) + " (dictionary: "
                                      + dictgen::toUtf8(value) + ")");
            }
        }
    }
    std::printf("%s\n", title);
    report("all phrases", all);
    report("phrases characters alone get wrong", hard);
    std::printf("  some misses:\n");
    for (const auto& s : samples)
        std::printf("    %s\n", s.c_str());
}

std::vector<std::u32string> readLines(const char* path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<std::u32string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(dictgen::fromUtf8(line));
    return lines;
}

// Two traditional forms count as one (爲/為, 黃/黄) unless the mapping
// offers both for the simplified character they share: then it had to choose.
bool sameText(const dictgen::ScriptModel& model, std::u32string_view a, std::u32string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char32_t s = model.toSimplified.defaultForm(a[i]);
        if (a[i] == b[i])
            continue;
        if (s != model.toSimplified.defaultForm(b[i]))
            return false;
        const auto forms = model.toTraditional.forms.find(s);
        if (forms != model.toTraditional.forms.end()
            && std::find(forms->second.begin(), forms->second.end(), a[i]) != forms->second.end()
            && std::find(forms->second.begin(), forms->second.end(), b[i]) != forms->second.end())
            return false;
    }
    return true;
}

// Sentence-exact accuracy on held-out text: simplified lines and the
// traditional lines they came from.
void evaluateHeldOut(const dictgen::ScriptModel& model, const dictgen::ClassicalModel& classical,
                     const char* simplifiedPath, const char* traditionalPath)
{
    const std::vector<std::u32string> simplified = readLines(simplifiedPath);
    const std::vector<std::u32string> traditional = readLines(traditionalPath);
    if (simplified.size() != traditional.size())
        throw std::runtime_error(std::string(simplifiedPath) + " and " + traditionalPath + " differ in lines");
    std::printf("\nHeld-out text %s (%zu sentences), simplified -> traditional:\n", traditionalPath, simplified.size());
    const std::pair<Context, const char*> runs[] = {
        {Context::None, "phrases only"}, {Context::Phrases, "neighbour context of the phrases"}};
    for (const auto& [context, name] : runs) {
        DirectionModel m = model.toTraditional;
        relearn(m, context);
        Score score;
        for (std::size_t i = 0; i < simplified.size(); ++i)
            score.add(sameText(model, dictgen::referenceMap(m, simplified[i]), traditional[i]),
                      sameText(model, forwardLongestMatch(m, simplified[i]), traditional[i]));
        report(name, score, "sentences");
    }
    Score score;
    for (std::size_t i = 0; i < simplified.size(); ++i)
        score.add(sameText(model, dictgen::referenceMap(model.toTraditional, simplified[i], &classical), traditional[i]),
                  sameText(model, forwardLongestMatch(model.toTraditional, simplified[i]), traditional[i]));
    report("classical usage", score, "sentences");
}

} // namespace

int main(int argc, char** argv)
{
    const char* dir = argc > 1 ? argv[1] : TAMSEL_OPENCC_DIR;
    const char* corpusPairs = argc > 2 ? argv[2] : TAMSEL_CORPUS_PAIRS;
    const char* corpusCharacters = argc > 3 ? argv[3] : TAMSEL_CORPUS_CHARACTERS;
    const dictgen::CodePageOracle pages;
    const dictgen::ScriptModel model = dictgen::buildScriptModel(dir, pages);
    const dictgen::ClassicalModel classical
        = dictgen::buildClassicalModel(model, dictgen::readCorpusPairs(corpusPairs),
                                       dictgen::readCorpusCharacters(corpusCharacters), dictgen::readIcuLexicon());
    const std::pair<Context, const char*> runs[] = {{Context::None, "Phrases only:"},
                                                    {Context::Phrases, "With the neighbour context of the phrases:"}};
    for (const auto& [context, name] : runs) {
        std::printf("\n%s\n", name);
        evaluate("Simplified -> Traditional", model.toTraditional, context);
        evaluate("Traditional -> Simplified", model.toSimplified, context);
    }
    for (int i = 4; i + 1 < argc; i += 2)
        evaluateHeldOut(model, classical, argv[i], argv[i + 1]);
    return 0;
}
