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
        Speech_ = std::make_unique<TSpeech>(std::move(player), Voice_ ? *Voice_ : ModuleVoice());
    }
    return *Speech_;
}

void TSpeechLine::Start(bool verdictShown) {
    TSpeech& speech = Speech();
    speech.Preload();
    NoOutput_ = speech.PlayerProblem();
    if (!NoOutput_.empty()) {
        btListen->setEnabled(false);
        btListen->setToolTip(Q(NoOutput_));
        if (!verdictShown) {
            laSound->setText(Q(NoOutput_));
        }
    }
}

// Without a sound output the line says so at every step, and "Écouter" stays off: a button that
// looks ready and plays nothing would leave the learner waiting.
void TSpeechLine::Render(const TView& view, std::string_view spoken) {
    const bool verdict = !view.edEval.empty();
    if (!verdict) {
        btListen->setEnabled(false);
        laSound->setText(Q(NoOutput_));
        return;
    }
    TSpeech& speech = Speech();
    NoOutput_ = speech.PlayerProblem();
    const bool available = speech.Available();
    btListen->setEnabled(available && NoOutput_.empty());
    if (!available) {
        // A speech module that was refused says why; otherwise the voice itself is missing.
        const std::string refused = ModuleProblem();
        btListen->setToolTip(Q(refused.empty() ? std::string(NoVoiceText) : refused));
    }
    std::string line(SoundLine(HeardSame(view.edMasc, spoken), spoken));
    if (!NoOutput_.empty()) {
        line += (line.empty() ? "" : " ") + NoOutput_;
    }
    laSound->setText(Q(line));
}

std::optional<bool> TSpeechLine::HeardSame(std::string_view masculineShown,
                                           std::string_view feminineReply) {
    return Speech().HeardSame(WithoutArticle(BareNoun(masculineShown)),
                              WithoutArticle(feminineReply));
}

void TSpeechLine::Listen(std::string_view masculineShown, std::string_view spoken) {
    Speech().SpeakPair(BareNoun(masculineShown), spoken);
}

} // namespace varlenc
