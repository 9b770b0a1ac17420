#pragma once
// The sound line under the window: what a verdict's pair sounds like, "Écouter", and the speech
// behind them, made once the window is painted.

#include "exercise/view.h"
#include "speech/player.h"
#include "speech/speech.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace varlenc {

class TSpeechLine {
public:
    // The label laSound and the button btListen, children of `parent`, for its layout to place.
    TSpeechLine(QWidget* parent, const QFont& font);

    QLabel* Label() const { return laSound; }
    QPushButton* Button() const { return btListen; }

    // Replaces the sound output (a recorder in tests); call it before the speech is made.
    void SetPlayer(std::unique_ptr<TPlayer> player);
    // Replaces the module's voice, the same way; `voice` must outlive the line.
    void SetVoice(TVoice& voice) { Voice_ = &voice; }
    // Made on first use: the speech module and the voice load then, not at start-up.
    TSpeech& Speech();

    // Loads the voice on a thread of its own. A missing sound device is said in the line (at once
    // unless `verdictShown`, then with every step) and in the tooltip of "Écouter", which stays
    // off.
    void Start(bool verdictShown);
    // The line and the button for a view whose verdict speaks of the accepted reply `spoken`
    // (TExercise::SpokenReply): after a verdict only, so that neither gives the reply away while
    // it is awaited.
    void Render(const TView& view, std::string_view spoken);

    // A question's pair by ear: the masculine as the question shows it ("un demandeur
    // (juridique)") and an accepted reply, both without article, the masculine without its note.
    std::optional<bool> HeardSame(std::string_view masculineShown, std::string_view feminineReply);
    // Speaks the pair.
    void Listen(std::string_view masculineShown, std::string_view spoken);

private:
    QLabel* laSound;
    QPushButton* btListen;
    std::unique_ptr<TPlayer> Player_; // the test's, until the speech is made
    TVoice* Voice_ = nullptr;         // the test's, or none: the module's
    std::unique_ptr<TSpeech> Speech_;
    // Why nothing can be heard (no sound device); empty while sound can be played.
    std::string NoOutput_;
};

} // namespace varlenc
