/*
 * Reads the plan's text files line by line into levels with their drawings, contents and targets.
 * One PlanReader goes through the files in order and remembers the shapes and the drawing that
 * rows are being added to, so a shape must be read before a level that names it. Faults thrown in
 * the reader gain their file and line in ReadPlan.
 */
#include "level_maker/making/plan.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "level/text/config_reader.h"

namespace Korvane::Vardelle::LevelMaker {
namespace {

/// Shapes come first, since levels name them.
constexpr std::array kFiles{"shapes.txt", "drawn.txt", "laid_out.txt"};

using Words = std::span<const std::string_view>;

/// Takes what follows `sign` off the end of the text.
std::string CutAt(std::string_view& text, char sign) {
    const std::size_t at = text.find(sign);
    if (at == text.npos) return "";
    // The exchange shortens the caller's text and hands back the old one, from which the part
    // after the sign is taken.
    return std::string{std::exchange(text, text.substr(0, at)).substr(at + 1)};
}

Word ReadWord(std::string_view text) {
    Word word;
    // The places stand last, so they are cut off first; otherwise they would end up in the value.
    // "sail20@x" gives the name sail, the number 20 and the places x.
    word.places = CutAt(text, '@');
    word.value = CutAt(text, '=');
    const std::size_t digits = text.find_last_not_of("0123456789") + 1;
    word.name = text.substr(0, digits);
    word.number = engine::ParseInt(text.substr(digits));
    return word;
}

class PlanReader {
public:
    void ReadLine(std::string_view line) {
        const std::vector<std::string_view> words = ConfigReader::ParseWords(line.substr(0, line.find('#')));
        if (words.empty()) return;
        // A leading space marks a row of the drawing that was opened last. Blank lines and lines
        // of comment do not close it.
        if (line.front() == ' ') {
            if (!openDrawing) throw std::runtime_error("the row belongs to no drawing");
            return openDrawing->AddRow({words.begin(), words.end()});
        }

        if (words.size() < 2) throw std::runtime_error("a name is missing");
        if (words[0] != "shape") return ReadLevel(words);
        const auto [shape, isNew] = shapes.try_emplace(std::string{words[1]});
        if (!isNew) throw std::runtime_error("the shape is drawn twice");
        openDrawing = &shape->second;
    }

    Plan plan;

private:
    void ReadLevel(Words words) {
        const int number = ConfigReader::ParseInt(words[0]);
        if (plan.contains(number)) throw std::runtime_error("the level is planned twice");
        PlannedLevel& level = plan[number];
        level.number = number;
        level.drawn = words[1] == "drawn";
        // A level with a shape closes the drawing, so that stray rows throw instead of changing a
        // shape.
        openDrawing = level.drawn ? &level.drawing : nullptr;
        if (!level.drawn) {
            const auto shape = shapes.find(std::string{words[1]});
            if (shape == shapes.end()) throw std::runtime_error("there is no such shape");
            level.drawing = shape->second;
        }

        std::vector<Word>* list = &level.contents;
        for (const std::string_view word : words.subspan(2)) {
            if (word == "->") {
                list = &level.targets;
            } else {
                list->push_back(ReadWord(word));
            }
        }
    }

    std::map<std::string, Drawing> shapes;
    // Points into shapes or plan, whose entries stay in place when a map grows.
    Drawing* openDrawing = nullptr;
};

}  // namespace

const Word* PlannedLevel::Find(std::string_view name) const {
    const auto found = std::ranges::find(contents, name, &Word::name);
    // Points into contents, so it holds until that list changes.
    return found == contents.end() ? nullptr : &*found;
}

Plan ReadPlan(const std::string& folder) {
    PlanReader reader;
    for (const char* file : kFiles) {
        const std::string path = fmt::format("{}/{}", folder, file);
        const std::optional<std::string> text = engine::ReadFile(path);
        if (!text) throw std::runtime_error("cannot read " + path);

        int lineNumber = 0;
        for (const std::string_view line : engine::Split(*text, "\n")) {
            ++lineNumber;
            try {
                reader.ReadLine(line);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", path, lineNumber, error.what()));
            }
        }
    }
    // A member of a local is not moved on return by itself, so without std::move the plan would be
    // copied.
    return std::move(reader.plan);
}

}  // namespace Korvane::Vardelle::LevelMaker
