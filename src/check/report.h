#pragma once
// Where the check's results go, and the command's text report: one tab-separated line per noun
// on standard output, the findings and the summary on standard error, both as they come.

#include "check/checkresult.h"
#include "check/finding.h"
#include "check/nouncheck.h"
#include "wordlists/nounlist.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace varlenc {

// The command prints the results as they come, the drill's window keeps what is wrong.
class TCheckSink {
public:
    // Marks a noun whose results a later repeat of it takes over.
    static constexpr std::size_t NoKey = static_cast<std::size_t>(-1);

    TCheckSink() = default;
    TCheckSink(const TCheckSink&) = delete;
    TCheckSink& operator=(const TCheckSink&) = delete;
    virtual ~TCheckSink() = default;
    // Every noun in file order; `problems` is empty for a clean noun. Unless `key` is NoKey,
    // Repeat(line, key) later gives another line of the same noun the same results.
    virtual void Noun(std::int64_t line, const TNoun& noun, std::string_view answer1,
                      std::string_view answer2, const TNounProblems& problems,
                      std::string_view rule, std::size_t key) = 0;
    virtual void Repeat(std::int64_t line, std::size_t key) = 0;
    // Told before the nouns when both lists are valid UTF-8 as a whole, so that nothing taken from
    // them needs its UTF-8 checked again.
    virtual void ListsAreUtf8() {}
    // A finding about a line; `quoted` is the entry's masculine, told in quotes before `what`.
    virtual void Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                         const TFinding& what) = 0;
    // The ListedTwice finding of a noun of `file`, the noun list, whose first entry is at
    // `firstLine`: a list that repeats itself gives one a line.
    virtual void ListedTwice(const std::string& file, std::int64_t line, std::string_view quoted,
                             std::int64_t firstLine);
    virtual void Summary(std::string_view summary, std::int32_t nouns, std::int32_t nonRegular,
                         std::int64_t problems) = 0;
    // What could not be read, which ends the check; for a list, `file` and the system's
    // `errorCode` say which and why, for a window that words it in its own language.
    virtual void Failure(TCheckCause cause, std::string_view message,
                         const std::filesystem::path& file, int errorCode) = 0;
    // The dictionary could not be read and the check goes on without spelling.
    virtual void SpellingSkipped(std::string_view message, const TFinding& what) = 0;
};

// Writes to a stream in large blocks: a list of a million nouns gives as many report lines, and
// as many findings when it repeats itself.
class TBlockWriter {
public:
    explicit TBlockWriter(std::ostream& out) : Out_(out) { Buffer_.reserve(FlushSize + 1024); }
    TBlockWriter(const TBlockWriter&) = delete;
    TBlockWriter& operator=(const TBlockWriter&) = delete;
    ~TBlockWriter() { Flush(); }

    std::string& Buffer() { return Buffer_; }
    void Written() {
        if (Buffer_.size() >= FlushSize) {
            Flush();
        }
    }
    void Flush();

private:
    static constexpr std::size_t FlushSize = std::size_t{1} << 16;
    std::ostream& Out_;
    std::string Buffer_;
};

// The command's report: each noun's line on `out`; the findings, the problems a teacher must see
// at once (unknown words, a decomposed noun) and the summary on `err`.
class TTextReport final : public TCheckSink {
public:
    TTextReport(std::ostream& out, std::ostream& err, std::string_view nounName);

    void Noun(std::int64_t line, const TNoun& noun, std::string_view answer1,
              std::string_view answer2, const TNounProblems& problems, std::string_view rule,
              std::size_t key) override;
    void Repeat(std::int64_t line, std::size_t key) override { Write(line, Repeats_.at(key)); }
    void ListsAreUtf8() override { Utf8_ = true; }
    void Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                 const TFinding& what) override;
    void ListedTwice(const std::string& file, std::int64_t line, std::string_view quoted,
                     std::int64_t firstLine) override;
    void Summary(std::string_view summary, std::int32_t nouns, std::int32_t nonRegular,
                 std::int64_t problems) override;
    void Failure(TCheckCause cause, std::string_view message, const std::filesystem::path& file,
                 int errorCode) override;
    void SpellingSkipped(std::string_view /*message*/, const TFinding& /*what*/) override {}

private:
    struct TTails {
        std::string Out;
        std::string Err; // each finding's line after its number, '\n' included
    };

    // The noun's line after its number, and what standard error tells of it after the noun
    // file's name and the number, a line each.
    void AppendRow(std::string& out, const TNoun& noun, std::string_view answer1,
                   std::string_view answer2, const TNounProblems& problems, std::string_view rule);
    void AppendNounErrors(std::string& err, const TNoun& noun, const TNounProblems& problems);
    void AppendText(std::string& out, std::string_view field) const;
    void Write(std::int64_t line, const TTails& tails);
    void WriteErrors(std::int64_t line, std::string_view errors);

    TBlockWriter Out_;
    TBlockWriter Err_;
    std::string NounName_; // escaped once, as every name the report prints
    std::string Column_;
    std::string Errors_;
    std::unordered_map<std::size_t, TTails> Repeats_;
    bool Utf8_ = false;
    // The ListedTwice line's parts around the two numbers, made at its first use.
    std::string TwicePrefix_;
    std::string TwiceMiddle_;
    std::string TwiceEnd_;
};

// Appends a field of the report, or a file name, so that it keeps one output line per noun and a
// tab inside it, and a terminal shows it as it is: backslash, tab and the other C0 controls are
// written as escapes (\\, \t, \xNN), and so is each byte that starts no well-formed UTF-8
// sequence, so that the line stays valid UTF-8; C1 controls, bidirectional controls and
// zero-width characters as \u{NN}.
void AppendField(std::string& out, std::string_view field);

// Appends a code letter; a byte of 0x80 or more, part of a character, shows as an escape.
void AppendCode(std::string& out, char code);

void AppendNumber(std::string& out, std::int64_t number);

} // namespace varlenc
