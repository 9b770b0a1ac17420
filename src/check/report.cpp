#include "check/report.h"

#include "text/hiddenchars.h"
#include "text/utf8checks.h"

#include <charconv>

namespace varlenc {

namespace {

bool NeedsEscape(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '\\';
}

void AppendEscape(std::string& out, unsigned char byte) {
    out.append("\\x");
    AppendHexByte(out, byte);
}

void AppendNounFinding(std::string& err, const TNoun& noun, const std::string& what) {
    err.append(": \"");
    AppendField(err, noun.Masculine);
    err.append("\": ");
    AppendField(err, what);
    err.push_back('\n');
}

} // namespace

void TBlockWriter::Flush() {
    Out_.write(Buffer_.data(), static_cast<std::streamsize>(Buffer_.size()));
    Out_.flush();
    Buffer_.clear();
}

TTextReport::TTextReport(std::ostream& out, std::ostream& err, std::string_view nounName)
    : Out_(out), Err_(err) {
    AppendField(NounName_, nounName);
}

void TTextReport::Noun(std::int64_t line, const TNoun& noun, std::string_view answer1,
                       std::string_view answer2, const TNounProblems& problems,
                       std::string_view rule, std::size_t key) {
    // What follows the line number, in the report and in each line of standard error.
    TTails& tails = key == NoKey ? Scratch_ : Repeats_[key];
    tails.Out.clear();
    tails.Err.clear();
    std::string& out = tails.Out;
    out.push_back('\t');
    AppendField(out, noun.Masculine);
    out.push_back('\t');
    AppendCode(out, noun.Code);
    out.push_back('\t');
    AppendField(out, answer1);
    out.push_back('\t');
    AppendField(out, answer2);
    out.push_back('\t');
    if (!problems.Empty()) {
        Column_.clear();
        AppendProblems(Column_, problems, TLanguage::English);
        AppendField(out, Column_);
    }
    out.push_back('\t');
    out.append(rule).push_back('\n');

    // The problems a teacher must see at once go to standard error as well; the others stop the
    // drill and were always in the report alone.
    if (problems.UntypableInMasculine) {
        Column_.clear();
        AppendFinding(Column_, *problems.Untypable, TLanguage::English);
        AppendNounFinding(tails.Err, noun, Column_);
    }
    if (!problems.Unknown.empty()) {
        Column_.clear();
        AppendUnknown(Column_, problems.Unknown, TLanguage::English);
        AppendNounFinding(tails.Err, noun, Column_);
    }
    Write(line, tails);
}

void TTextReport::Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                          const TFinding& what) {
    std::string& err = Err_.Buffer();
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

void TTextReport::Summary(std::string_view summary, std::int32_t /*nouns*/,
                          std::int32_t /*nonRegular*/, std::int64_t /*problems*/) {
    Out_.Flush();
    Err_.Buffer().append(summary).push_back('\n');
    Err_.Flush();
}

void TTextReport::Failure(TCheckCause /*cause*/, std::string_view message) {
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
    for (std::string_view rest = tails.Err; !rest.empty();) {
        const std::size_t end = rest.find('\n') + 1;
        std::string& err = Err_.Buffer();
        err.append(NounName_).push_back(':');
        AppendNumber(err, line);
        err.append(rest.substr(0, end));
        rest.remove_prefix(end);
        Err_.Written();
    }
}

void AppendField(std::string& out, std::string_view field) {
    // Bytes that stand as they are go out in runs, the others one by one as escapes.
    std::size_t run = 0;
    for (std::size_t i = 0; i < field.size();) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (byte >= 0x80) {
            // A byte that starts no well-formed sequence would make the line invalid UTF-8.
            if (const std::size_t length = WellFormedLength(field, i); length != 0) {
                // A C1 control, a bidirectional control or a zero-width character is well
                // formed, but a terminal obeys it or shows nothing.
                const THiddenChar hidden =
                    MayStartHidden(byte) ? HiddenCharAt(field, i) : THiddenChar{};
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
        } else if (!NeedsEscape(byte)) {
            ++i;
            continue;
        }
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

void AppendCode(std::string& out, char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x80) {
        AppendEscape(out, byte);
    } else {
        AppendField(out, std::string_view(&code, 1));
    }
}

void AppendNumber(std::string& out, std::int64_t number) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, written.ptr);
}

} // namespace varlenc
