#include "app/gappicture.h"

#include "app/qtext.h"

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

} // namespace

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
