// The diagnosis of any reply to any noun. The input is the code letter, the Masculine, a NUL
// byte, the reply, a NUL byte, then an irregular file.

#include "feminine/diagnosis.h"
#include "feminine/feminine.h"
#include "feminine/irregularlookup.h"
#include "fuzzcheck.h"
#include "wordlists/irregularlist.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace varlenc;

namespace {

void CheckDiagnosis(const TNoun& noun, const TIrregularLookup& lookup, std::string_view reply,
                    const std::string& answer1, const std::string& answer2) {
    const std::optional<TDiagnosis> diagnosis = Diagnose(noun, lookup, reply);
    // Nothing exactly for the replies that the drill accepts.
    FUZZ_CHECK(diagnosis.has_value() == (reply != answer1 && reply != answer2));
    if (!diagnosis) {
        return;
    }
    FUZZ_CHECK(diagnosis->Accepted == answer1 || diagnosis->Accepted == answer2);
    const std::string word(MistakeWord(diagnosis->Kind));
    // "aucune réponse" is a sentence of its word alone; the others go on after a no-break space
    // and a colon.
    FUZZ_CHECK(diagnosis->Sentence == word || diagnosis->Sentence.starts_with(word + "\u00a0: "));
    std::string typed;
    std::string expected;
    for (const TDiffSegment& segment : diagnosis->Difference) {
        FUZZ_CHECK((segment.Kind == TDiffKind::Same) == (segment.Typed == segment.Expected));
        FUZZ_CHECK(segment.Kind != TDiffKind::Missing || segment.Typed.empty());
        FUZZ_CHECK(segment.Kind != TDiffKind::Extra || segment.Expected.empty());
        typed += segment.Typed;
        expected += segment.Expected;
    }
    // A paste is shown by its start, and an ellipsis for the rest.
    if (reply.size() > MaxComparedReplyBytes) {
        FUZZ_CHECK(typed.ends_with("…") && typed.size() <= MaxComparedReplyBytes + 3);
        typed.resize(typed.size() - std::string_view("…").size());
        FUZZ_CHECK(reply.starts_with(typed));
    } else {
        FUZZ_CHECK(typed == reply);
    }
    FUZZ_CHECK(expected == diagnosis->Accepted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t replyAt = bytes.find('\0');
    const std::string_view masculine = bytes.substr(1, replyAt - 1);
    std::string_view reply;
    TIrregulars irregulars;
    if (replyAt != std::string_view::npos) {
        const std::size_t listAt = bytes.find('\0', replyAt + 1);
        reply = bytes.substr(replyAt + 1, listAt - replyAt - 1);
        if (listAt != std::string_view::npos) {
            ParseIrregulars(bytes.substr(listAt + 1), irregulars);
        }
    }
    const TIrregularLookup lookup(irregulars);
    const TNoun noun{std::string(masculine), bytes[0]};
    // The drill leaves out of the draw a noun it cannot ask, so no reply to one is diagnosed.
    if (!CanBeAsked(noun, lookup)) {
        return 0;
    }
    std::string answer1;
    std::string answer2;
    GetFeminine(noun, lookup, answer1, answer2);
    CheckDiagnosis(noun, lookup, reply, answer1, answer2);
    CheckDiagnosis(noun, lookup, answer1, answer1, answer2);
    CheckDiagnosis(noun, lookup, answer2 + " ", answer1, answer2);
    return 0;
}
