// Trace lines as flat named values, and the kept form that stores only what changed.
#include "trace_values.h"

#include <charconv>
#include <cstddef>
#include <sstream>
#include <unordered_map>

namespace {

// Reads one line of nested objects, arrays and whole numbers by recursion and appends each number
// under its dotted path. {"step":3,"p":[4,5]} gives step 3, p.0 4 and p.1 5. Strings, true, false
// and null as values are refused.
class LineReader {
 public:
  LineReader(const std::string& text, TraceValues& out) : text_(text), out_(out) {}

  bool read(std::string& error) {
    // Nothing but spaces may follow the value. The column tells where reading stopped: for
    // {"step":1} x it is 12, the x.
    if (!value("") || (skipSpace(), pos_ != text_.size())) {
      error = "not a trace line at column " + std::to_string(pos_ + 1);
      return false;
    }
    return true;
  }

 private:
  // The carriage return matters for lines ending in CR LF, as getline removes only the line feed.
  void skipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\r')) ++pos_;
  }
  bool take(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  static std::string join(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "." + name;
  }

  bool value(const std::string& name) {
    skipSpace();
    if (take('{')) {
      // Empty objects and arrays return early, since the loops expect at least one member. They
      // leave no value behind.
      if (take('}')) return true;
      do {
        if (!take('"')) return false;
        const size_t end = text_.find('"', pos_);
        if (end == std::string::npos) return false;
        const std::string key = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (!take(':') || !value(join(name, key))) return false;
      } while (take(','));
      return take('}');
    }
    if (take('[')) {
      if (take(']')) return true;
      int index = 0;
      do {
        if (!value(join(name, std::to_string(index++)))) return false;
      } while (take(','));
      return take(']');
    }
    int64_t number = 0;
    // Reading stops at the first character that is not part of a whole number, so 1.5 yields 1 and
    // the caller then fails on the point. A number too large for 64 bits fails here, as does a
    // bare one with no name.
    auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), number);
    if (ec != std::errc() || name.empty()) return false;
    pos_ = static_cast<size_t>(end - text_.data());
    out_.emplace_back(name, number);
    return true;
  }

  const std::string& text_;
  TraceValues& out_;
  size_t pos_ = 0;
};

}  // namespace

bool parseTraceLine(const std::string& line, TraceValues& out, std::string& error) {
  out.clear();
  if (!LineReader(line, out).read(error)) return false;
  // The step must be a plain number: {"step":[1]} yields the name step.0 and is refused. Other
  // code relies on the first value being the step.
  if (line.find_first_not_of(' ') != line.find('{') || out.empty() || out.front().first != "step") {
    error = "a trace line is an object that starts with its step";
    return false;
  }
  return true;
}

// Steps with x=5 y=7 and then x=5 y=8 become "step=1 x=5 y=7" and "step=2 y=8". Every step needs
// the first one's names in the same order, because expandTrace fills whatever is left out from the
// step before.
std::string compactTrace(const std::vector<TraceValues>& steps) {
  std::string text;
  const TraceValues* previous = nullptr;
  for (const TraceValues& step : steps) {
    bool first = true;
    for (size_t i = 0; i < step.size(); ++i) {
      // The i > 0 keeps the step number on every line, even if it repeats.
      const bool same = previous != nullptr && i > 0 && i < previous->size() && (*previous)[i] == step[i];
      if (same) continue;
      if (!first) text += ' ';
      text += step[i].first + "=" + std::to_string(step[i].second);
      first = false;
    }
    text += '\n';
    previous = &step;
  }
  return text;
}

bool expandTrace(const std::string& text, std::vector<TraceValues>& steps, std::string& error) {
  steps.clear();
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Each line starts as a copy of the step before, and its words overwrite what changed.
    TraceValues step = steps.empty() ? TraceValues{} : steps.back();
    std::unordered_map<std::string, size_t> at;
    for (size_t i = 0; i < step.size(); ++i) at.emplace(step[i].first, i);
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      const size_t equals = word.find('=');
      int64_t value = 0;
      // Without an equals sign, npos + 1 would wrap to 0 and a word such as "12" would pass as a
      // value.
      auto [end, ec] = equals == std::string::npos
                           ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                           : std::from_chars(word.data() + equals + 1, word.data() + word.size(), value);
      // The number must fill the rest of the word, so "x=5a" is refused.
      if (ec != std::errc() || end != word.data() + word.size()) {
        error = "line " + std::to_string(number) + ": '" + word + "' is not name=value";
        return false;
      }
      const std::string name = word.substr(0, equals);
      if (auto found = at.find(name); found != at.end()) {
        step[found->second].second = value;
      } else if (steps.empty()) {
        // Only the first line may introduce names; it fixes their order for all later steps.
        step.emplace_back(name, value);
      } else {
        error = "line " + std::to_string(number) + ": '" + name + "' is not a value of the first line";
        return false;
      }
    }
    if (step.empty() || step.front().first != "step") {
      error = "line " + std::to_string(number) + ": no step";
      return false;
    }
    steps.push_back(std::move(step));
  }
  return true;
}
