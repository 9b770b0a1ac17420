#include "app/speechline.h"

#include "app/qtext.h"
#include "feminine/barenoun.h"
#include "speech/soundline.h"
#include "speech/speechmodule.h"

#include <QLabel>
#include <QPushButton>

namespace varlenc {

// Like the rule line, read by its text; the button takes no focus, so that Tab still goes
// between the question button and the reply only.
TSpeechLine::TSpeechLine(QWidget* parent, const QFont& font)
    : laSound(new QLabel(parent)), btListen(new QPushButton(QStringLiteral("Écouter"), parent)) {
    laSound->setObjectName(QStringLiteral("laSound"));
    laSound->setFont(font);
    laSound->setTextFormat(Qt::PlainText);
    laSound->setContentsMargins(8, 0, 0, 0);
    laSound->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btListen->setObjectName(QStringLiteral("btListen"));
    btListen->setFont(font);
    btListen->setFocusPolicy(Qt::NoFocus);
    btListen->setAutoDefault(false);
    btListen->setEnabled(false);
}

void TSpeechLine::SetPlayer(std::unique_ptr<TPlayer> player) {
    Player_ = std::move(player);
}

TSpeech& TSpeechLine::Speech() {
    if (!Speech_) {
        std::unique_ptr<TPlayer> player = Player_ ? std::move(Player_) : MakeModulePlayer();
        Speech_ = std::make_unique<TSpeech>(std::move(player), ModuleVoice());
    }
    return *Speech_;
}

void TSpeechLine::Start(bool verdictShown) {
    TSpeech& speech = Speech();
    speech.Preload();
    const std::string problem = speech.PlayerProblem();
    if (!problem.empty()) {
        btListen->setToolTip(Q(problem));
        if (!verdictShown) {
            SoundNote_ = problem;
            laSound->setText(Q(SoundNote_));
        }
    }
}

void TSpeechLine::Render(const TView& view, std::string_view answer1) {
    const bool verdict = !view.edEval.empty();
    if (!verdict) {
        btListen->setEnabled(false);
        laSound->setText(Q(SoundNote_));
        return;
    }
    TSpeech& speech = Speech();
    const bool available = speech.Available();
    btListen->setEnabled(available);
    if (!available) {
        btListen->setToolTip(Q(NoVoiceText));
    }
    laSound->setText(Q(SoundLine(HeardSame(view.edMasc, answer1))));
    SoundNote_.clear();
}

std::optional<bool> TSpeechLine::HeardSame(std::string_view masculineShown,
                                           std::string_view feminineReply) {
    return Speech().HeardSame(WithoutArticle(BareNoun(masculineShown)),
                              WithoutArticle(feminineReply));
}

void TSpeechLine::Listen(std::string_view masculineShown, std::string_view answer1) {
    Speech().SpeakPair(BareNoun(masculineShown), answer1);
}

} // namespace varlenc
