#include "feminine/diagnosis.h"

#include "feminine/codeletter.h"
#include "feminine/feminine.h"
#include "feminine/rule.h"
#include "feminine/spelling1990.h"
#include "feminine/suffixrules.h"
#include "text/frenchletters.h"
#include "text/utf8text.h"

#include <algorithm>
#include <array>
#include <span>

namespace varlenc {

namespace {

using TAccepted = std::array<std::string_view, 2>;

constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF";

bool AllBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "«\u00a0";
    // Blanks at the ends of a quoted piece would read as a doubled space inside the guillemets.
    quoted += AllBlanks(text) ? text : TrimBlanks(text);
    quoted += "\u00a0»";
    return quoted;
}

// The article of an accepted reply is its first word; the noun part is the rest.
struct TParts {
    std::string_view Article;
    std::string_view Noun;
};

// Without a blank the whole reply is the noun. A leading blank also leaves the article empty: "
// une actrice" gives "" and "une actrice". Both parts are views into the caller's text.
TParts SplitAtFirstBlank(std::string_view reply) {
    const std::size_t blank = reply.find(' ');
    if (blank == std::string_view::npos) {
        return {"", reply};
    }
    return {reply.substr(0, blank), reply.substr(blank + 1)};
}

// A typed reply's article: "l'" glued to its noun, else its first word if that is an article.
std::optional<TParts> TypedArticle(std::string_view reply) {
    // The apostrophe stays with the article, so "l'actrice" gives "l'" and "actrice". This comes
    // before the split at a blank because an elided article has none after it.
    for (const std::string_view elided : {"l'", "L'", "l’", "L’"}) {
        if (reply.starts_with(elided)) {
            return TParts{reply.substr(0, elided.size()), reply.substr(elided.size())};
        }
    }
    constexpr std::array<std::string_view, 8> articles = {"un",  "une", "le", "la",
                                                          "les", "des", "du", "de"};
    const TParts parts = SplitAtFirstBlank(reply);
    // Lowered for the search only: the returned article keeps its typed case, and Readings
    // compares it exactly.
    if (std::ranges::find(articles, LowerFrench(parts.Article)) == articles.end()) {
        return std::nullopt;
    }
    return parts;
}

std::optional<std::string> ArticleSentence(std::string_view reply, std::string_view accepted) {
    const TParts expected = SplitAtFirstBlank(accepted);
    if (expected.Article.empty()) {
        return std::nullopt;
    }
    if (reply == expected.Noun) {
        return "article\u00a0: il manque " + Quoted(expected.Article);
    }
    std::optional<TParts> typed = TypedArticle(reply);
    if (!typed) {
        typed = SplitAtFirstBlank(reply);
    }
    if (typed->Noun != expected.Noun || typed->Article.empty() ||
        LowerFrench(typed->Article) == LowerFrench(expected.Article)) {
        return std::nullopt;
    }
    return "article\u00a0: " + Quoted(typed->Article) + " tapé, " + Quoted(expected.Article) +
           " attendu";
}

// The reply as typed, then with each accepted reply's article in place of its own (or before it
// when it has none): a wrong article must not hide what is wrong with the noun.
std::vector<std::string> Readings(std::string_view reply, const TAccepted& accepted) {
    // The typed text stays first, so Diagnose tries it before any corrected reading. "la Actrice"
    // against "une actrice" gives "la Actrice", then "une Actrice".
    std::vector<std::string> readings{std::string(reply)};
    const std::optional<TParts> typed = TypedArticle(reply);
    const std::string_view noun = typed ? typed->Noun : reply;
    for (const std::string_view one : accepted) {
        const TParts expected = SplitAtFirstBlank(one);
        if (expected.Article.empty() || (typed && typed->Article == expected.Article)) {
            continue;
        }
        std::string reading(expected.Article);
        reading += ' ';
        reading += noun;
        // Both accepted replies often start with the same article and would then give the same
        // reading twice.
        if (std::ranges::find(readings, reading) == readings.end()) {
            readings.push_back(std::move(reading));
        }
    }
    return readings;
}

std::optional<std::string> CapitalSentence(std::string_view reading, std::string_view accepted) {
    if (LowerFrench(reading) != LowerFrench(accepted)) {
        return std::nullopt;
    }
    // Both have their blanks at the same bytes: compare word by word.
    std::size_t start = 0;
    while (start <= reading.size()) {
        const std::size_t end = std::min(reading.find(' ', start), reading.size());
        const std::string_view typed = reading.substr(start, end - start);
        const std::string_view expected = accepted.substr(start, end - start);
        if (typed != expected) {
            return "majuscule\u00a0: " + Quoted(typed) + " tapé, " + Quoted(expected) + " attendu";
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Takes a whole character, not a char, because the two no-break spaces are several bytes long in
// UTF-8.
bool IsSpace(std::string_view character) {
    return character == " " || character == "\t" || character == NoBreakSpace ||
           character == NarrowNoBreakSpace;
}

std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = CharBytes(text, at);
        if (!IsSpace(text.substr(at, bytes))) {
            kept += text.substr(at, bytes);
        }
        at += bytes;
    }
    return kept;
}

// Only a single tab or a single no-break space has its own name; a run such as two tabs is "des
// espaces". InsteadOf tests how these names begin, so a new one must start with "une " or "des ".
std::string_view SpaceName(std::string_view spaces) {
    if (spaces == "\t") {
        return "une tabulation";
    }
    if (spaces == NoBreakSpace || spaces == NarrowNoBreakSpace) {
        return "une espace insécable";
    }
    return Utf8Length(spaces) == 1 ? "une espace" : "des espaces";
}

// Empty text is refused, since it would otherwise pass as made of spaces.
bool AllSpaces(std::string_view text) {
    return !text.empty() && WithoutSpaces(text).empty();
}

// Spaces by their name, anything else between quotes.
std::string Named(std::string_view text) {
    return AllSpaces(text) ? std::string(SpaceName(text)) : Quoted(text);
}

// "au lieu de « c »", "au lieu d'une espace", "au lieu d'espaces".
std::string InsteadOf(std::string_view expected) {
    const std::string named = Named(expected);
    if (named.starts_with("une ")) {
        return " au lieu d'" + named;
    }
    // Drops the four bytes of "des ", leaving "espaces" after the elided d'. Quoted text starts
    // with «, so it cannot be mistaken for a space's name in either test.
    if (named.starts_with("des ")) {
        return " au lieu d'" + named.substr(4);
    }
    return " au lieu de " + named;
}

std::optional<std::string> SpaceSentence(std::string_view reading, std::string_view accepted) {
    if (WithoutSpaces(reading) != WithoutSpaces(accepted)) {
        return std::nullopt;
    }
    const std::vector<TDiffSegment> segments = AlignText(reading, accepted);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const TDiffSegment& segment = segments[i];
        switch (segment.Kind) {
        case TDiffKind::Same:
            continue;
        case TDiffKind::Missing:
            return "espace\u00a0: il manque une espace";
        case TDiffKind::Replaced:
            return "espace\u00a0: " + std::string(SpaceName(segment.Typed)) +
                   (Utf8Length(segment.Expected) == 1 ? " au lieu d'une espace simple"
                                                      : " au lieu d'espaces simples");
        case TDiffKind::Extra: {
            const std::string_view where = i == 0                     ? " au début"
                                           : i + 1 == segments.size() ? " à la fin"
                                                                      : "";
            return "espace\u00a0: " + std::string(SpaceName(segment.Typed)) + " en trop" +
                   std::string(where);
        }
        }
    }
    return std::nullopt;
}

std::optional<std::string> AccentSentence(std::string_view reading, std::string_view accepted) {
    const std::string composed = ComposeFrench(reading);
    if (composed == accepted) {
        return "accent\u00a0: " + Quoted(FirstComposedLetter(reading)) + " tapé en deux caractères";
    }
    if (StripFrenchAccents(composed) != StripFrenchAccents(accepted)) {
        return std::nullopt;
    }
    for (const TDiffSegment& segment : AlignText(composed, accepted)) {
        if (segment.Kind == TDiffKind::Replaced) {
            return "accent\u00a0: " + Quoted(segment.Typed) + " tapé, " + Quoted(segment.Expected) +
                   " attendu";
        }
    }
    return std::nullopt;
}

struct TCandidate {
    std::string Reply;
    TRule Rule;
};

// The rule of one reply of a letter's derivation: a letter of two replies names each apart
// (une docteur: même forme; une docteure: -eur → -eure).
TRule CandidateRule(TRule letterRule, std::string_view bare, std::string_view reply) {
    switch (letterRule) {
    case TRule::Irregular:
    case TRule::SameFormOrE:
    case TRule::SameFormOrEure:
    case TRule::TeurTriceOrTeuse:
    case TRule::Woman:
        return ReplyRule(bare, reply, letterRule == TRule::Irregular && HasSeveralWords(bare));
    default:
        return letterRule;
    }
}

// Letters of one kind that differ in nothing else form the same replies: one of them is enough.
bool FirstOfItsDerivation(std::span<const TCodeLetter> letters, std::size_t row) {
    return std::ranges::none_of(letters.first(row), [&](const TCodeLetter& earlier) {
        return earlier.Kind == letters[row].Kind &&
               earlier.TeuseAlternative == letters[row].TeuseAlternative;
    });
}

// What the other rules give for this noun: every code letter's derivation, then every ending
// rule of the cascade whose ending the noun has, whatever the exception lists say.
std::vector<TCandidate> RuleCandidates(const TNoun& noun, const TIrregularLookup& lookup) {
    std::vector<TCandidate> candidates;
    std::string answer1;
    std::string answer2;
    const std::span<const TCodeLetter> letters = CodeLetters();
    const std::string_view bare = BareNoun(noun.Masculine);
    for (std::size_t row = 0; row < letters.size(); ++row) {
        if (!FirstOfItsDerivation(letters, row)) {
            continue;
        }
        const TNoun other{noun.Masculine, letters[row].Letter};
        GetFeminine(other, lookup, answer1, answer2);
        const TRule rule = GetRule(other, bare);
        for (const std::string& reply : {answer1, answer2}) {
            if (!reply.empty() && !IsNoFeminine(reply)) {
                candidates.push_back({reply, CandidateRule(rule, bare, reply)});
            }
        }
    }
    for (const TSuffixRow& row : SuffixRows()) {
        if (!row.Added.empty() && EndsInRowEnding(row, bare)) {
            std::string reply(ArticleFeminine);
            AppendRowFeminine(row, bare, reply);
            candidates.push_back({std::move(reply), row.Rule});
        }
    }
    return candidates;
}

// The end is tested first, so a difference that spans the whole text is placed at the end.
std::string_view Where(bool first, bool last) {
    return last ? " à la fin" : first ? " au début" : "";
}

std::string LetterPart(const TDiffSegment& segment, bool first, bool last) {
    switch (segment.Kind) {
    case TDiffKind::Missing: {
        // "il manque un « e »", but "il manque « es »" and "il manque une espace".
        const bool oneLetter = Utf8Length(segment.Expected) == 1 && !AllSpaces(segment.Expected);
        return "il manque " + std::string(oneLetter ? "un " : "") + Named(segment.Expected) +
               std::string(Where(first, last));
    }
    case TDiffKind::Extra:
        return Named(segment.Typed) + " en trop" + std::string(Where(first, last));
    default:
        return Named(segment.Typed) + InsteadOf(segment.Expected);
    }
}

struct TLigature {
    std::string_view Joined;
    std::string_view Apart;
};

constexpr std::array<TLigature, 4> Ligatures = {{
    {"œ", "oe"},
    {"Œ", "Oe"},
    {"æ", "ae"},
    {"Æ", "Ae"},
}};

// When the reply writes a ligature of the accepted reply as its two letters, the accepted reply
// with it written so too, and that ligature: "une consoeur" is one slip, not a letter too many
// and another replaced.
const TLigature* SplitLigature(std::string_view reply, std::string& accepted) {
    for (const TLigature& ligature : Ligatures) {
        if (accepted.find(ligature.Joined) == std::string::npos ||
            reply.find(ligature.Joined) != std::string_view::npos ||
            reply.find(ligature.Apart) == std::string_view::npos) {
            continue;
        }
        for (std::size_t at = 0; (at = accepted.find(ligature.Joined, at)) != std::string::npos;) {
            accepted.replace(at, ligature.Joined.size(), ligature.Apart);
            at += ligature.Apart.size();
        }
        return &ligature;
    }
    return nullptr;
}

// Up to two differences of a few letters are named; more would read as noise.
std::string LetterSentence(std::string_view reply, std::string_view accepted) {
    constexpr std::size_t namedParts = 2;
    constexpr std::size_t namedEdits = 4;
    std::string apart(accepted);
    const TLigature* ligature = SplitLigature(reply, apart);
    const std::vector<TDiffSegment> segments = AlignText(reply, apart);
    std::vector<std::string> parts;
    if (ligature != nullptr) {
        parts.push_back(Quoted(ligature->Apart) + " au lieu de " + Quoted(ligature->Joined));
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].Kind != TDiffKind::Same) {
            parts.push_back(LetterPart(segments[i], i == 0, i + 1 == segments.size()));
        }
    }
    if (parts.size() > namedParts || EditCount(segments) > namedEdits) {
        return "lettre\u00a0: plusieurs lettres diffèrent";
    }
    std::string sentence = "lettre\u00a0: ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        sentence += i == 0 ? "" : "\u00a0; ";
        sentence += parts[i];
    }
    return sentence;
}

TDiagnosis Make(TMistakeKind kind, std::string sentence, std::string_view reply,
                std::string_view accepted) {
    return {kind, std::move(sentence), std::string(accepted), AlignText(reply, accepted), {}};
}

// The accepted reply with the fewest edits from the reply, the first on a tie.
std::string_view Nearest(std::string_view reply, const TAccepted& accepted) {
    return EditCount(AlignText(reply, accepted[1])) < EditCount(AlignText(reply, accepted[0]))
               ? accepted[1]
               : accepted[0];
}

using TSentenceOf = std::optional<std::string> (*)(std::string_view, std::string_view);

// Pairs a kind with the function that recognises it. A function returns nothing when its kind does
// not apply, which sends Diagnose on to the next.
struct TTextKind {
    TMistakeKind Kind;
    TSentenceOf Sentence;
};

// The kinds decided by comparing texts, after the article, in their order.
constexpr std::array<TTextKind, 3> TextKinds = {{
    {TMistakeKind::Capital, CapitalSentence},
    {TMistakeKind::Space, SpaceSentence},
    {TMistakeKind::Accent, AccentSentence},
}};

// Longer than this, a reply cannot be an accepted reply with a wrong article, capital, space,
// accent or rule: those add a few bytes at most, a decomposed accent one byte a letter.
bool FarLonger(std::string_view reply, const TAccepted& accepted) {
    const std::size_t longest = std::max(accepted[0].size(), accepted[1].size());
    return reply.size() > 4 * longest + 64;
}

// The letters of a paste, compared by their start only: the work and the memory stay bounded
// whatever the reply's length.
TDiagnosis FarLongerDiagnosis(std::string_view reply, std::string_view accepted) {
    std::string_view compared = reply;
    if (reply.size() > MaxComparedReplyBytes) {
        std::size_t cut = 0;
        while (cut + CharBytes(reply, cut) <= MaxComparedReplyBytes) {
            cut += CharBytes(reply, cut);
        }
        compared = reply.substr(0, cut);
    }
    TDiagnosis letter =
        Make(TMistakeKind::Letter, "lettre\u00a0: plusieurs lettres diffèrent", compared, accepted);
    if (compared.size() < reply.size()) {
        std::vector<TDiffSegment>& difference = letter.Difference;
        if (difference.empty() || difference.back().Kind != TDiffKind::Extra) {
            difference.push_back({TDiffKind::Extra, "", ""});
        }
        difference.back().Typed += "…";
    }
    return letter;
}

// Slips that are no French form at all, each said in its own words before any comparison of
// letters, which would only call them "plusieurs lettres diffèrent".
using TSlipSentence = std::optional<std::string> (*)(const TNoun& noun, std::string_view reply,
                                                     std::string_view accepted);

std::optional<std::string> NoReplySentence(const TNoun&, std::string_view reply, std::string_view) {
    if (!Utf8Trim(reply).empty()) {
        return std::nullopt;
    }
    return "aucune réponse";
}

bool IsArticle(std::string_view word) {
    const std::optional<TParts> typed = TypedArticle(std::string(word) + " ");
    return typed && typed->Noun.empty();
}

std::optional<std::string> ArticleAloneSentence(const TNoun&, std::string_view reply,
                                                std::string_view) {
    if (!IsArticle(Utf8Trim(reply))) {
        return std::nullopt;
    }
    return "article\u00a0: il manque le nom";
}

// "une une actrice": the reply once its first word is dropped is accepted.
std::optional<std::string> ArticleTwiceSentence(const TNoun&, std::string_view reply,
                                                std::string_view accepted) {
    const TParts first = SplitAtFirstBlank(reply);
    const TParts second = SplitAtFirstBlank(first.Noun);
    if (first.Article.empty() || !IsArticle(first.Article) ||
        LowerFrench(first.Article) != LowerFrench(second.Article) || first.Noun != accepted) {
        return std::nullopt;
    }
    return "article\u00a0: " + Quoted(first.Article) + " tapé deux fois";
}

// "une demanderesse (juridique)": the note that tells two senses of the noun apart, typed after
// an accepted reply.
std::optional<std::string> NoteSentence(const TNoun& noun, std::string_view reply,
                                        std::string_view accepted) {
    const std::string_view note =
        Utf8Trim(std::string_view(noun.Masculine).substr(BareNoun(noun.Masculine).size()));
    if (note.empty() || !reply.ends_with(note)) {
        return std::nullopt;
    }
    std::string_view rest = reply.substr(0, reply.size() - note.size());
    while (rest.ends_with(' ')) {
        rest.remove_suffix(1);
    }
    if (rest != accepted) {
        return std::nullopt;
    }
    return "lettre\u00a0: n'écrivez pas la note " + Quoted(note);
}

struct TSlipKind {
    TMistakeKind Kind;
    TSlipSentence Sentence;
};

constexpr std::array<TSlipKind, 4> SlipKinds = {{
    {TMistakeKind::NoReply, NoReplySentence},
    {TMistakeKind::Article, ArticleAloneSentence},
    {TMistakeKind::Article, ArticleTwiceSentence},
    {TMistakeKind::Letter, NoteSentence},
}};

} // namespace

std::string_view MistakeWord(TMistakeKind kind) {
    switch (kind) {
    case TMistakeKind::NoReply:
        return "aucune réponse";
    case TMistakeKind::Article:
        return "article";
    case TMistakeKind::Capital:
        return "majuscule";
    case TMistakeKind::Space:
        return "espace";
    case TMistakeKind::Accent:
        return "accent";
    case TMistakeKind::Rule:
        return "règle";
    case TMistakeKind::Letter:
        return "lettre";
    }
    return "lettre";
}

std::optional<TDiagnosis> Diagnose(const TNoun& noun, const TIrregularLookup& lookup,
                                   std::string_view reply) {
    std::string answer1;
    std::string answer2;
    GetFeminine(noun, lookup, answer1, answer2);
    if (!MatchReply(reply, answer1, answer2).Accepted.empty()) {
        return std::nullopt;
    }
    const TAccepted accepted = {answer1, answer2};
    if (FarLonger(reply, accepted)) {
        return FarLongerDiagnosis(reply, answer1);
    }
    for (const TSlipKind& slip : SlipKinds) {
        for (const std::string_view one : accepted) {
            if (std::optional<std::string> sentence = slip.Sentence(noun, reply, one)) {
                return Make(slip.Kind, std::move(*sentence), reply, one);
            }
        }
    }
    for (const std::string_view one : accepted) {
        if (std::optional<std::string> sentence = ArticleSentence(reply, one)) {
            return Make(TMistakeKind::Article, std::move(*sentence), reply, one);
        }
    }
    const std::vector<std::string> readings = Readings(reply, accepted);
    for (const TTextKind& kind : TextKinds) {
        for (const std::string& reading : readings) {
            for (const std::string_view one : accepted) {
                std::optional<std::string> sentence;
                if (reading != one && (sentence = kind.Sentence(reading, one))) {
                    return Make(kind.Kind, std::move(*sentence), reply, one);
                }
            }
        }
    }
    const std::string_view nearest = Nearest(reply, accepted);
    const std::vector<TCandidate> candidates = RuleCandidates(noun, lookup);
    for (const std::string& reading : readings) {
        for (const TCandidate& candidate : candidates) {
            if (candidate.Reply == reading && reading != answer1 && reading != answer2) {
                TDiagnosis rule = Make(TMistakeKind::Rule,
                                       "règle\u00a0: " + AppliedRuleWording(candidate.Rule) +
                                           "\u00a0; ici " + NounRuleWording(noun, answer1, answer2),
                                       reply, nearest);
                rule.AppliedRule = RuleWording(candidate.Rule);
                return rule;
            }
        }
    }
    return Make(TMistakeKind::Letter, LetterSentence(reply, nearest), reply, nearest);
}

} // namespace varlenc
