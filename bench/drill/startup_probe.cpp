// drill_startup_probe drill|warned|kept|empty|label: starts as the drill does (or with an empty
// window of the same size, or one that shows a single line of text), writes one byte to stdout
// once the window and its controls have been painted for the first time (warned: and the lists'
// warning, checked on its own thread, is shown; kept: and the learner's store, opened on its own
// thread, is in use), and ends. The start-up benchmark times the process from
// its start to that byte.

#include "app/listwarning.h"
#include "app/mainwindow.h"
#include "app/progresscontrol.h"
#include "app/startup.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

void Report() {
    std::fputc('1', stdout);
    std::fflush(stdout);
    QCoreApplication::quit();
}

class TFirstPaint : public QObject {
public:
    // Reports after the first paint once `ready` says so too (at once without one).
    void Awaits(std::function<bool()> ready) { Ready_ = std::move(ready); }
    // The awaited event came after the first paint.
    void ReadyNow() const {
        if (Painted_) {
            Report();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Seen_) {
            Seen_ = true;
            // The controls are painted in the same pass, after the window itself.
            QTimer::singleShot(0, qApp, [this] {
                Painted_ = true;
                if (!Ready_ || Ready_()) {
                    Report();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool Seen_ = false;
    bool Painted_ = false;
    std::function<bool()> Ready_;
};

} // namespace

int main(int argc, char** argv) {
    const bool warned = argc > 1 && std::strcmp(argv[1], "warned") == 0;
    const bool kept = argc > 1 && std::strcmp(argv[1], "kept") == 0;
    const bool drill = warned || kept || (argc > 1 && std::strcmp(argv[1], "drill") == 0);
    const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
    const auto application = varlenc::MakeApplication(argc, argv);
    // Named as the drill, so that it finds the drill's data folder and the store in it.
    QCoreApplication::setApplicationName(QStringLiteral("varlenc"));
    TFirstPaint firstPaint;
    std::unique_ptr<QWidget> empty;
    QWidget* window = nullptr;
    if (drill) {
        varlenc::CreateWindows();
        window = varlenc::fVarlenc;
        if (warned) {
            auto* warning = window->findChild<varlenc::TListWarning*>("listWarning");
            firstPaint.Awaits([warning] { return !warning->Running(); });
            QObject::connect(warning, &varlenc::TListWarning::Finished, &firstPaint,
                             &TFirstPaint::ReadyNow);
        }
        if (kept) {
            auto* progress = window->findChild<varlenc::TProgressControl*>();
            firstPaint.Awaits([progress] { return progress->Keeping(); });
            QObject::connect(progress, &varlenc::TProgressControl::Opened, &firstPaint,
                             &TFirstPaint::ReadyNow);
        }
    } else {
        empty = std::make_unique<QWidget>();
        empty->resize(867, 300);
        if (label) {
            // Text needs the font database, which an empty window never loads.
            (new QLabel(QStringLiteral("Le féminin des substantifs."), empty.get()))->move(10, 10);
        }
        window = empty.get();
    }
    window->installEventFilter(&firstPaint);
    window->show();
    QApplication::exec();
    if (drill) {
        varlenc::DestroyWindows();
    }
    return 0;
}
