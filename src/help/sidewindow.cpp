#include "help/sidewindow.h"

#include "help/helptext.h"

#include <QFont>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace varlenc {

void SetUpSideWindow(QWidget& window, TTitleBar titleBar) {
    if (titleBar == TTitleBar::CloseBoxOnly) {
        // CustomizeWindowHint drops the default title bar hints, so the wanted ones are listed.
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
    window.setAttribute(Qt::WA_QuitOnClose, false);
    QFont base = window.font();
    base.setPixelSize(HelpBaseFontPixels);
    window.setFont(base);
}

} // namespace varlenc

namespace varlenc {

QPoint PlaceInside(const QRect& frame, const QRect& available) {
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {left, top};
}

namespace {

// A part of the available area around the drill, and the corner of it the window keeps to.
struct TSidePart {
    QRect Part;
    Qt::Edge Against; // the edge of the part that touches the drill
};

QRect InPart(const QSize& size, const TSidePart& side, const QRect& drill) {
    const QSize fitted = size.boundedTo(side.Part.size());
    QRect placed(QPoint(0, 0), fitted);
    switch (side.Against) {
    case Qt::LeftEdge:
        placed.moveTopLeft({side.Part.left(), drill.top()});
        break;
    case Qt::RightEdge:
        placed.moveTopRight({side.Part.right(), drill.top()});
        break;
    case Qt::TopEdge:
        placed.moveTopLeft({drill.left(), side.Part.top()});
        break;
    case Qt::BottomEdge:
        placed.moveBottomLeft({drill.left(), side.Part.bottom()});
        break;
    }
    placed.moveTopLeft(PlaceInside(placed, side.Part));
    return placed;
}

} // namespace

QRect PlaceBeside(const QSize& size, const QRect& drill, const QRect& question,
                  const QRect& available) {
    const QRect bounded(available.topLeft(), size.boundedTo(available.size()));
    const std::array<TSidePart, 4> parts = {{
        {QRect(QPoint(drill.right() + 1, available.top()), available.bottomRight()), Qt::LeftEdge},
        {QRect(available.topLeft(), QPoint(drill.left() - 1, available.bottom())), Qt::RightEdge},
        {QRect(QPoint(available.left(), question.bottom() + 1), available.bottomRight()),
         Qt::TopEdge},
        {QRect(available.topLeft(), QPoint(available.right(), drill.top() - 1)), Qt::BottomEdge},
    }};
    const TSidePart* largest = nullptr;
    for (const TSidePart& side : parts) {
        if (side.Part.width() >= bounded.width() && side.Part.height() >= bounded.height()) {
            return InPart(bounded.size(), side, drill);
        }
        const auto area = [](const QRect& r) {
            return r.isValid() ? static_cast<long long>(r.width()) * r.height() : 0LL;
        };
        if (largest == nullptr || area(side.Part) > area(largest->Part)) {
            largest = &side;
        }
    }
    // A drill that leaves no part free leaves nothing but to stand over it.
    if (!largest->Part.isValid()) {
        return bounded;
    }
    return InPart(bounded.size(), *largest, drill);
}

void PlaceBesideDrill(QWidget& window, const QWidget& drill, const QWidget& questionArea) {
    // Once placed, the window opens again where the learner left it.
    const char* const placed = "placedBesideDrill";
    if (window.isVisible() || window.property(placed).toBool()) {
        return;
    }
    window.setProperty(placed, true);
    const QScreen* screen = drill.screen();
    if (screen == nullptr) {
        return;
    }
    // Before it is shown a window has no frame yet: the drill's frame margins stand in for it.
    const QSize margins = drill.frameGeometry().size() - drill.geometry().size();
    const QRect question(questionArea.mapToGlobal(QPoint(0, 0)), questionArea.size());
    const QRect frame = PlaceBeside(window.size() + margins, drill.frameGeometry(), question,
                                    screen->availableGeometry());
    window.resize(frame.size() - margins);
    window.move(frame.topLeft());
}

} // namespace varlenc
