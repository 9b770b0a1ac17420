/*
 * Writes the check's results as text through two block buffers, one for the nouns' rows and one
 * for findings and the summary. Text from the lists passes through AppendEscaped, which keeps a
 * field from breaking its row. A keyed noun's text is made once without its line number, so that
 * Repeat can write it again behind another number. ListsAreUtf8 has to come before the nouns to
 * have its effect on them, and Summary or Failure flushes both buffers.
 */
#include "check/report.h"

#include "text/hiddenchars.h"
#include "text/utf8checks.h"

#include <array>
#include <charconv>

namespace varlenc {

namespace {

// The backslash is included so that escapes stay unambiguous: a backslash and a t in a field come
// out as \\t, a real tab as \t.
constexpr bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '\\';
}

void AppendEscape(std::string& out, unsigned char byte) {
    out.append("\\x");
    AppendHexByte(out, byte);
}

// Which bytes need a closer look in a field: the ones written as escapes, and those of 0x80 and
// more; in a field known to be valid UTF-8, only the leads that may start a hidden character.
struct TLookTables {
    std::array<bool, 256> Any{};
    std::array<bool, 256> Utf8{};
};

// Both tables are filled at compile time, so the loop over a field needs one lookup for each byte
// it passes over.
constexpr TLookTables MakeLookTables() {
    TLookTables tables;
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        const bool escaped = b < 0x80 && NeedsEscape(b);
        tables.Any[b] = escaped || b >= 0x80;
        tables.Utf8[b] = escaped || (b >= 0x80 && MayStartHidden(b));
    }
    return tables;
}

constexpr TLookTables LookTables = MakeLookTables();

// Bytes that stand as they are go out in runs, the others one by one as escapes. With `utf8`,
// the field is known to be valid UTF-8.
void AppendEscaped(std::string& out, std::string_view field, bool utf8) {
    const std::array<bool, 256>& look = utf8 ? LookTables.Utf8 : LookTables.Any;
    // Bytes before `run` are already in `out`; those from `run` up to `i` are waiting to go out
    // unchanged.
    std::size_t run = 0;
    for (std::size_t i = 0; i < field.size();) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (!look[byte]) {
            ++i;
            continue;
        }
        if (byte >= 0x80) {
            // A byte that starts no well-formed sequence would make the line invalid UTF-8.
            if (const std::size_t length = WellFormedLength(field, i); length != 0) {
                // A C1 control, a bidirectional control or a zero-width character is well
                // formed, but a terminal obeys it or shows nothing.
                const THiddenChar hidden =
                    MayStartHidden(byte) ? HiddenCharAt(field, i) : THiddenChar{};
                // A visible character joins the run whole. Stepping over its full length keeps its
                // continuation bytes from being taken for stray ones.
                if (hidden.Kind == THiddenKind::None) {
                    i += length;
                    continue;
                }
                out.append(field.substr(run, i - run)).append("\\u{");
                AppendHexDigits(out, hidden.CodePoint, 1);
                out.push_back('}');
                run = i += length;
                continue;
            }
        }
        // Controls, backslashes and stray bytes end up here, one byte at a time. For a, tab, b
        // this writes the a and then \t, and `run` becomes 2, so the b goes out after the loop.
        out.append(field.substr(run, i - run));
        if (byte == '\\') {
            out.append("\\\\");
        } else if (byte == '\t') {
            out.append("\\t");
        } else {
            AppendEscape(out, byte);
        }
        run = ++i;
    }
    out.append(field.substr(run));
}

} // namespace

void TBlockWriter::Flush() {
    Out_.write(Buffer_.data(), static_cast<std::streamsize>(Buffer_.size()));
    Out_.flush();
    Buffer_.clear();
}

TTextReport::TTextReport(std::ostream& out, std::ostream& err, std::string_view nounName)
    : Out_(out), Err_(err) {
    // Escaped here once, so WriteErrors can append it as it is.
    AppendField(NounName_, nounName);
}

void TTextReport::Noun(std::int64_t line, const TNoun& noun, std::string_view answer1,
                       std::string_view answer2, const TNounProblems& problems,
                       std::string_view rule, std::size_t key) {
    // The problems a teacher must see at once go to standard error as well; the others stop the
    // drill and were always in the report alone.
    const bool errors = problems.UntypableInMasculine || !problems.Unknown.empty();
    // The tails hold no line number, which is what lets Repeat use them for another line. They are
    // cleared first in case the key was used before.
    if (key != NoKey) {
        TTails& tails = Repeats_[key];
        tails.Out.clear();
        tails.Err.clear();
        AppendRow(tails.Out, noun, answer1, answer2, problems, rule);
        if (errors) {
            AppendNounErrors(tails.Err, noun, problems);
        }
        Write(line, tails);
        return;
    }
    // Straight into the output's block.
    std::string& out = Out_.Buffer();
    AppendNumber(out, line);
    AppendRow(out, noun, answer1, answer2, problems, rule);
    Out_.Written();
    if (errors) {
        // The errors need a buffer of their own because WriteErrors puts the file name and number
        // before each of their lines.
        Errors_.clear();
        AppendNounErrors(Errors_, noun, problems);
        WriteErrors(line, Errors_);
    }
}

void TTextReport::AppendRow(std::string& out, const TNoun& noun, std::string_view answer1,
                            std::string_view answer2, const TNounProblems& problems,
                            std::string_view rule) {
    // The row starts with a tab because the caller has just written the number, or will write it
    // later.
    out.push_back('\t');
    AppendText(out, noun.Masculine);
    out.push_back('\t');
    AppendCode(out, noun.Code);
    out.push_back('\t');
    AppendText(out, answer1);
    out.push_back('\t');
    AppendText(out, answer2);
    out.push_back('\t');
    // A clean noun leaves this column empty but keeps its tab, so the rule is the seventh column
    // in each row. The rule goes out unescaped and must hold no tab or line end.
    if (!problems.Empty()) {
        Column_.clear();
        AppendProblems(Column_, problems, TLanguage::English);
        AppendText(out, Column_);
    }
    out.push_back('\t');
    out.append(rule).push_back('\n');
}

void TTextReport::AppendNounErrors(std::string& err, const TNoun& noun,
                                   const TNounProblems& problems) {
    // Makes one line for each kind of problem, so a noun with both gives two. Column_ is shared
    // scratch space and has to be cleared before each use.
    const auto append = [&](const std::string& what) {
        err.append(": \"");
        AppendText(err, noun.Masculine);
        err.append("\": ");
        AppendText(err, what);
        err.push_back('\n');
    };
    if (problems.UntypableInMasculine) {
        Column_.clear();
        // Untypable must hold a value whenever UntypableInMasculine is set.
        AppendFinding(Column_, *problems.Untypable, TLanguage::English);
        append(Column_);
    }
    if (!problems.Unknown.empty()) {
        Column_.clear();
        AppendUnknown(Column_, problems.Unknown, TLanguage::English);
        append(Column_);
    }
}

void TTextReport::AppendText(std::string& out, std::string_view field) const {
    AppendEscaped(out, field, Utf8_);
}

void TTextReport::Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                          const TFinding& what) {
    std::string& err = Err_.Buffer();
    // The file name does not come from the lists, so what ListsAreUtf8 promises does not cover it
    // and the full check is used.
    AppendField(err, file);
    err.push_back(':');
    AppendNumber(err, line);
    err.append(": ");
    if (!quoted.empty()) {
        err.push_back('"');
        AppendField(err, quoted);
        err.append("\" ");
    }
    Column_.clear();
    AppendFinding(Column_, what, TLanguage::English);
    AppendField(err, Column_);
    err.push_back('\n');
    Err_.Written();
}

void TTextReport::ListedTwice(const std::string& file, std::int64_t line, std::string_view quoted,
                              std::int64_t firstLine) {
    // Without a noun to quote, the general way through Finding leaves out the quotation marks.
    if (quoted.empty()) {
        TCheckSink::ListedTwice(file, line, quoted, firstLine);
        return;
    }
    // An empty prefix means the parts are not made yet. Only the first call's file name is kept,
    // so later calls must name the same file.
    if (TwicePrefix_.empty()) {
        // The wording escaped as Finding escapes it, around its one detail, the first line.
        AppendField(TwicePrefix_, file);
        TwicePrefix_.push_back(':');
        std::string wording;
        // The line end takes the place of the first line's number, and the wording is cut in two
        // there.
        AppendFinding(wording, {TFindingKind::ListedTwice, "\n"}, TLanguage::English);
        const std::size_t slot = wording.find('\n');
        TwiceMiddle_ = "\" ";
        AppendField(TwiceMiddle_, std::string_view(wording).substr(0, slot));
        AppendField(TwiceEnd_, std::string_view(wording).substr(slot + 1));
        TwiceEnd_.push_back('\n');
    }
    std::string& err = Err_.Buffer();
    err.append(TwicePrefix_);
    AppendNumber(err, line);
    err.append(": \"");
    AppendText(err, quoted);
    err.append(TwiceMiddle_);
    AppendNumber(err, firstLine);
    err.append(TwiceEnd_);
    Err_.Written();
}

void TTextReport::Summary(std::string_view summary, std::int32_t /*nouns*/,
                          std::int32_t /*nonRegular*/, std::int64_t /*problems*/) {
    // The rows go out before the summary, so it follows them where both streams share a terminal.
    Out_.Flush();
    Err_.Buffer().append(summary).push_back('\n');
    Err_.Flush();
}

void TTextReport::Failure(TCheckCause /*cause*/, std::string_view message,
                          const std::filesystem::path& /*file*/, int /*errorCode*/) {
    Out_.Flush();
    // The message names a file, and a system's message may quote it too.
    AppendField(Err_.Buffer(), message);
    Err_.Buffer().push_back('\n');
    Err_.Flush();
}

void TTextReport::Write(std::int64_t line, const TTails& tails) {
    std::string& out = Out_.Buffer();
    AppendNumber(out, line);
    out.append(tails.Out);
    Out_.Written();
    // Does nothing for a noun without errors, whose Err is empty.
    WriteErrors(line, tails.Err);
}

void TTextReport::WriteErrors(std::int64_t line, std::string_view errors) {
    for (std::string_view rest = errors; !rest.empty();) {
        // Each line in `errors` must end in a line end: without one, find gives npos, `end` wraps
        // to 0 and the loop never advances.
        const std::size_t end = rest.find('\n') + 1;
        std::string& err = Err_.Buffer();
        err.append(NounName_).push_back(':');
        AppendNumber(err, line);
        err.append(rest.substr(0, end));
        rest.remove_prefix(end);
        // Asked only after a whole line, so a block never ends in the middle of one.
        Err_.Written();
    }
}

// For sinks without a faster way of their own: the first line's number becomes the finding's
// detail, as decimal text.
void TCheckSink::ListedTwice(const std::string& file, std::int64_t line, std::string_view quoted,
                             std::int64_t firstLine) {
    TFinding what{TFindingKind::ListedTwice};
    AppendNumber(what.Detail, firstLine);
    Finding(file, line, quoted, what);
}

void AppendField(std::string& out, std::string_view field) {
    // Nothing is known about the field here, so its UTF-8 is checked.
    AppendEscaped(out, field, false);
}

void AppendCode(std::string& out, char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x80) {
        AppendEscape(out, byte);
    } else {
        AppendField(out, std::string_view(&code, 1));
    }
}

void AppendNumber(std::string& out, std::int64_t number) {
    // The longest value, the lowest 64-bit number, takes 20 characters with its sign, so the
    // conversion cannot run out of room. to_chars writes no terminating null, hence the append up
    // to `ptr`.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, written.ptr);
}

} // namespace varlenc
