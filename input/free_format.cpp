/*
 * Reads a whole text file into lines, then hands out whole lines or free-format value lists. read
 * gathers blank- or comma-separated tokens across as many lines as needed, expanding repeat counts
 * such as 3*0.5. A List turns tokens into whole numbers or reals, with range checks, and reports
 * the offending text with the file name and line number. parseInteger and parseReal accept only
 * plain digits with an optional sign; the real form may carry an E or D exponent.
 */
#include "input/free_format.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "input/input_error.h"
#include "input/text.h"

namespace tovek {

namespace {

std::string quotedText(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A limit of a range for a message: its whole value when it has no
// fraction.
std::string formatLimit(double value) {
    // std::to_string gives six decimals, which are trimmed here: 2.5 gives "2.500000" and then
    // "2.5"; 90.0 gives "90." and then "90". Any digits past the sixth decimal are already rounded
    // away.
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// Splits on '\n' and drops one trailing '\r' per line, so CR LF files read like LF files. A final
// newline adds no empty line: "a\nb\n" gives {"a","b"}. Empty content gives no lines, so the first
// read reports the end of the file.
FreeFormatReader::FreeFormatReader(std::string fileName, std::string content) : fileName_(std::move(fileName)) {
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

FreeFormatReader FreeFormatReader::open(const std::filesystem::path& path, const std::string& fileName) {
    // A folder opens as an empty stream on some systems: say what it is
    // rather than report an empty file.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw InputError(fileName, 0, "this names a folder, not a file; expected a text file to read");
    // Binary mode keeps any '\r' bytes, which the constructor then strips the same way on every
    // platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(fileName, 0, "the file cannot be opened for reading");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw InputError(fileName, 0, "the file cannot be read");
    return FreeFormatReader(fileName, content.str());
}

std::string FreeFormatReader::wholeLine(std::string_view what) {
    if (atEnd()) throw InputError(fileName_, nextLineNumber(), "the file ends here; expected " + std::string(what));
    return lines_[next_++];
}

std::optional<std::string> FreeFormatReader::textLine() {
    if (atEnd()) return std::nullopt;
    return lines_[next_++];
}

// Pads with blanks or cuts to exactly width characters: width 5 turns "ab" into "ab   ".
std::string FreeFormatReader::text(int width, std::string_view what) {
    if (atEnd()) throw InputError(fileName_, nextLineNumber(), "the file ends here; expected " + std::string(what));
    std::string line = lines_[next_++];
    line.resize(static_cast<size_t>(width), ' ');
    return line;
}

// Text that is empty, holds only a sign, or contains blanks or other characters fails. The loop
// stops once the value passes INT32_MAX + 1, so v cannot overflow. That + 1 still admits
// "-2147483648", while "2147483648" passes the loop but fails the final check.
bool FreeFormatReader::parseInteger(std::string_view text, int32_t& value) {
    size_t k = 0;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    if (k == text.size()) return false;
    long long v = 0;
    for (; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return false;
        v = v * 10 + (text[k] - '0');
        if (v > static_cast<long long>(INT32_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool FreeFormatReader::parseReal(std::string_view text, double& value) {
    // [sign] digits [. digits] [E|D [sign] digits], at least one digit in
    // the mantissa.
    size_t k = 0;
    std::string normal;
    // Builds a plain form for from_chars: D or d becomes E. So "1.5D3" becomes "1.5E3", which is
    // 1500. ".5" and "5." are accepted, but "E3" and "." have no mantissa digit and fail.
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) normal += text[k++];
    int mantissaDigits = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
        normal += text[k++];
        ++mantissaDigits;
    }
    if (k < text.size() && text[k] == '.') {
        normal += text[k++];
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
            normal += text[k++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return false;
    if (k < text.size()) {
        const char e = text[k];
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
        ++k;
        normal += 'E';
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) normal += text[k++];
        int expDigits = 0;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
            normal += text[k++];
            ++expDigits;
        }
        if (expDigits == 0 || k != text.size()) return false;
    }
    const char* first = normal.c_str();
    const char* last = first + normal.size();
    if (*first == '+') ++first;  // from_chars takes no plus sign
    double v = 0;
    const auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range: an underflow is harmless (the value is 0); an
        // overflow is not a usable value.
        errno = 0;
        // The rough strtod value tells the cases apart. "1E-400" is below 1 in magnitude and is
        // taken as 0. "1E400" gives infinity and is rejected.
        const double approximate = std::strtod(normal.c_str(), nullptr);
        if (std::fabs(approximate) < 1.0) {
            value = 0.0;
            return true;
        }
        return false;
    }
    if (res.ec != std::errc() || res.ptr != last) return false;
    // A result below the smallest normal number has lost its precision:
    // taken as 0, as an underflow.
    value = v != 0 && std::fabs(v) < std::numeric_limits<double>::min() ? 0.0 : v;
    return true;
}

// Collects exactly count tokens, going on to later lines as needed. The rest of the line holding
// the last value is skipped, and the next read starts on the following line. valueSinceSeparator
// carries across lines, so a leading comma, or ",," with only blanks between, is an error even
// when split over two lines.
FreeFormatReader::List FreeFormatReader::read(int count, std::string_view what) {
    List list;
    list.reader_ = this;
    list.what_ = std::string(what);
    bool valueSinceSeparator = false;
    while (static_cast<int>(list.tokens_.size()) < count) {
        if (atEnd()) {
            throw InputError(fileName_, nextLineNumber(),
                             "the file ends here; expected " + list.what_ + " (" + std::to_string(count) + " values, " +
                                 std::to_string(list.tokens_.size()) + " found)");
        }
        const int lineNumber = nextLineNumber();
        const std::string& line = lines_[next_++];
        size_t k = 0;
        while (k < line.size() && static_cast<int>(list.tokens_.size()) < count) {
            if (isBlank(line[k])) {
                ++k;
                continue;
            }
            if (line[k] == ',') {
                if (!valueSinceSeparator)
                    throw InputError(fileName_, lineNumber,
                                     "an empty value between commas in " + list.what_ + "; every value must be given");
                valueSinceSeparator = false;
                ++k;
                continue;
            }
            if (line[k] == '/')
                throw InputError(
                    fileName_, lineNumber,
                    "a slash ends " + list.what_ + " early; expected " + std::to_string(count) + " values");
            size_t end = k;
            while (end < line.size() && !isBlank(line[end]) && line[end] != ',') ++end;
            std::string item = line.substr(k, end - k);
            k = end;
            valueSinceSeparator = true;
            // r*v yields r copies of v, cut off at count. The repeat must be a whole number of 1
            // or more and v must not be empty, so "3*" and "*5" fail. v itself is only checked
            // when the List converts it.
            const size_t star = item.find('*');
            if (star != std::string::npos) {
                int32_t repeat = 0;
                if (!parseInteger(item.substr(0, star), repeat) || repeat < 1 || star + 1 == item.size())
                    throw InputError(fileName_, lineNumber,
                                     "unreadable value " + quotedText(item) + " in " + list.what_);
                const std::string value = item.substr(star + 1);
                for (int32_t r = 0; r < repeat && static_cast<int>(list.tokens_.size()) < count; ++r)
                    list.tokens_.push_back({value, lineNumber});
                continue;
            }
            // Each token keeps its line number so that later conversion errors point at the right
            // line.
            list.tokens_.push_back({std::move(item), lineNumber});
        }
    }
    return list;
}

// " in <record>" after the item's name, left out when a single-item read
// names the item and the record alike.
std::string FreeFormatReader::List::within(std::string_view name) const {
    return name == what_ ? std::string() : " in " + what_;
}

int32_t FreeFormatReader::List::integer(int index, std::string_view name) const {
    // Indexes are 1-based. An index past the tokens read throws std::out_of_range from at(), not
    // InputError.
    const Token& t = tokens_.at(static_cast<size_t>(index - 1));
    int32_t v = 0;
    if (!parseInteger(t.text, v))
        throw InputError(reader_->fileName_, t.line,
                         "expected a whole number (digits only) for " + std::string(name) + within(name) + ", found " +
                             quotedText(t.text));
    return v;
}

double FreeFormatReader::List::real(int index, std::string_view name) const {
    const Token& t = tokens_.at(static_cast<size_t>(index - 1));
    double v = 0;
    if (!parseReal(t.text, v))
        throw InputError(reader_->fileName_, t.line,
                         "expected a number for " + std::string(name) + within(name) + ", found " + quotedText(t.text));
    // The negated test also rejects a NaN, which fails every comparison.
    if (!(std::fabs(v) <= kLargestValue)) outOfRange(index, name, "a value of at most 1.0E12 in magnitude");
    return v;
}

void FreeFormatReader::List::outOfRange(int index, std::string_view name, std::string_view expected) const {
    const Token& t = tokens_.at(static_cast<size_t>(index - 1));
    throw InputError(
        reader_->fileName_, t.line,
        std::string(name) + within(name) + " is " + quotedText(t.text) + "; expected " + std::string(expected));
}

double FreeFormatReader::List::nonNegative(int index, std::string_view name) const {
    const double v = real(index, name);
    if (v < 0) outOfRange(index, name, "0 or more");
    return v;
}

double FreeFormatReader::List::positive(int index, std::string_view name) const {
    const double v = real(index, name);
    // !(v > 0) rejects 0 as well as negative values.
    if (!(v > 0)) outOfRange(index, name, "a value greater than 0");
    return v;
}

// A half-open range: with low 0 and high 90, 0 and 89.9 pass, and 90 fails with "from 0 up to but
// not including 90".
double FreeFormatReader::List::below(int index, std::string_view name, double low, double high) const {
    const double v = real(index, name);
    if (!(v >= low && v < high))
        outOfRange(index, name, "a value from " + formatLimit(low) + " up to but not including " + formatLimit(high));
    return v;
}

// The record and the item share one name here, so within() adds no " in ..." to the messages.
int32_t FreeFormatReader::readInteger(std::string_view what) { return read(1, what).integer(1, what); }

double FreeFormatReader::readReal(std::string_view what) { return read(1, what).real(1, what); }

// A lenient scan of a single line: blanks and commas are alike, there are no repeat counts and no
// range checks. It stops at the first token that is not a number, so "1.0, 2.0 abc 3" gives {1.0,
// 2.0}. At most limit values are returned.
std::vector<double> FreeFormatReader::valuesOnLine(std::string_view line, int limit) {
    std::vector<double> values;
    size_t k = 0;
    while (k < line.size() && static_cast<int>(values.size()) < limit) {
        if (isBlank(line[k]) || line[k] == ',') {
            ++k;
            continue;
        }
        size_t end = k;
        while (end < line.size() && !isBlank(line[end]) && line[end] != ',') ++end;
        double v = 0;
        if (!parseReal(line.substr(k, end - k), v)) break;
        values.push_back(v);
        k = end;
    }
    return values;
}

}  // namespace tovek
