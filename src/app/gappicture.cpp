#include "app/gappicture.h"

#include "app/qtext.h"
#include "text/utf8text.h"

#include <QFont>
#include <QTextDocument>

namespace varlenc {

namespace {

// The verdict's colours, with black text as on the verdict box, whatever the theme.
constexpr QLatin1String MissingStyle(
    "<span style=\"background-color:#00ff00; color:#000000; text-decoration:underline\">");
constexpr QLatin1String ExtraStyle(
    "<span style=\"background-color:#ff0000; color:#000000; text-decoration:line-through\">");
constexpr QLatin1String End("</span>");

// A space, a tab or a no-break space that differs would otherwise not be seen.
QString Visible(std::string_view text) {
    QString shown = Q(text);
    for (QChar& c : shown) {
        if (c.isSpace()) {
            c = QChar(0x2423);
        }
    }
    return shown.toHtmlEscaped();
}

// The picture's pieces that can be left out one by one: a character of a run, or a replacement
// whole, whose two halves mean nothing apart.
std::vector<TDiffSegment> Pieces(const std::vector<TDiffSegment>& segments) {
    std::vector<TDiffSegment> pieces;
    for (const TDiffSegment& segment : segments) {
        if (segment.Kind == TDiffKind::Replaced) {
            pieces.push_back(segment);
            continue;
        }
        const std::string& text =
            segment.Kind == TDiffKind::Missing ? segment.Expected : segment.Typed;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t bytes = CharBytes(text, at);
            const std::string one = text.substr(at, bytes);
            pieces.push_back({segment.Kind, segment.Kind == TDiffKind::Missing ? "" : one,
                              segment.Kind == TDiffKind::Extra ? "" : one});
            at += bytes;
        }
    }
    return pieces;
}

int PictureWidth(const QString& html, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    return static_cast<int>(document.idealWidth() + 0.999);
}

// The first `front` and the last `back` pieces, "…" between them.
QString Elided(const std::vector<TDiffSegment>& pieces, std::size_t front, std::size_t back) {
    std::vector<TDiffSegment> kept(pieces.begin(), pieces.begin() + static_cast<long>(front));
    kept.push_back({TDiffKind::Same, "…", "…"});
    kept.insert(kept.end(), pieces.end() - static_cast<long>(back), pieces.end());
    return GapPicture(kept);
}

} // namespace

QString FittedGapPicture(const std::vector<TDiffSegment>& segments, const QFont& font, int width) {
    QString whole = GapPicture(segments);
    if (PictureWidth(whole, font) <= width) {
        return whole;
    }
    const std::vector<TDiffSegment> pieces = Pieces(segments);
    // The most pieces kept, half at each end, whose picture still fits.
    std::size_t fits = 0;
    std::size_t tooMany = pieces.size();
    while (tooMany - fits > 1) {
        const std::size_t kept = (fits + tooMany) / 2;
        if (PictureWidth(Elided(pieces, kept - kept / 2, kept / 2), font) <= width) {
            fits = kept;
        } else {
            tooMany = kept;
        }
    }
    return Elided(pieces, fits - fits / 2, fits / 2);
}

QString GapDescription(const std::vector<TDiffSegment>& segments) {
    std::string typed;
    std::string expected;
    for (const TDiffSegment& segment : segments) {
        typed += segment.Typed;
        expected += segment.Expected;
    }
    return QStringLiteral("tapé\u00a0: ") + QShown(typed) +
           QStringLiteral("\u00a0; attendu\u00a0: ") + QShown(expected);
}

QString GapPicture(const std::vector<TDiffSegment>& segments) {
    // "pre": the spaces of the reply are shown as typed, doubled ones included.
    QString html = QStringLiteral("<span style=\"white-space:pre\">");
    for (const TDiffSegment& segment : segments) {
        switch (segment.Kind) {
        case TDiffKind::Same:
            html += Q(segment.Typed).toHtmlEscaped();
            break;
        case TDiffKind::Missing:
            html += MissingStyle + Visible(segment.Expected) + End;
            break;
        case TDiffKind::Extra:
            html += ExtraStyle + Visible(segment.Typed) + End;
            break;
        case TDiffKind::Replaced:
            html += ExtraStyle + Visible(segment.Typed) + End + MissingStyle +
                    Visible(segment.Expected) + End;
            break;
        }
    }
    return html + End;
}

} // namespace varlenc
