/*
 * Turns two constant tables of French letters into one row of small push buttons, lower case
 * first, then capitals after a gap. Each button belongs to the row and keeps its own copy of the
 * callback, so a click needs nothing from the call that built the row.
 */
#include "app/letterrow.h"

#include "app/qtext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace varlenc {

namespace {

// Both members point at string literals, so the views kept by the buttons stay valid for the whole
// run.
struct TLetter {
    const char* ObjectName;
    std::string_view Letter;
};

constexpr TLetter LowerCase[] = {
    {"btOcirc", "ô"},  {"btOelig", "œ"},  {"btAgrave", "à"}, {"btUgrave", "ù"},
    {"btUtrema", "ü"}, {"btYtrema", "ÿ"}, {"btAelig", "æ"},
};
constexpr TLetter Capitals[] = {
    {"btEaiguMaj", "É"},  {"btEgraveMaj", "È"}, {"btEcircMaj", "Ê"},
    {"btAgraveMaj", "À"}, {"btCcedilMaj", "Ç"}, {"btOeligMaj", "Œ"},
};

// Smaller than the nine, whose row is laid out above.
constexpr int ButtonWidth = 32;
constexpr int ButtonHeight = 28;
// In line with the controls of the client area.
constexpr int LeftMargin = 8;
constexpr int GroupGap = 16;

QPushButton* MakeLetterButton(QWidget* row, const TLetter& letter,
                              const std::function<void(std::string_view)>& type) {
    auto* button = new QPushButton(Q(letter.Letter), row);
    button->setObjectName(QString::fromLatin1(letter.ObjectName));
    button->setAccessibleName(Q(letter.Letter));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setFixedSize(ButtonWidth, ButtonHeight);
    // With the row as context object, the connection ends when the row is destroyed.
    QObject::connect(button, &QPushButton::clicked, row,
                     [type, text = letter.Letter] { type(text); });
    return button;
}

} // namespace

QWidget* MakeLetterRow(QWidget* parent, const std::function<void(std::string_view)>& type) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("letterRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(LeftMargin, 0, 0, 0);
    layout->setSpacing(4);
    for (const TLetter& letter : LowerCase) {
        layout->addWidget(MakeLetterButton(row, letter, type));
    }
    layout->addSpacing(GroupGap);
    for (const TLetter& letter : Capitals) {
        layout->addWidget(MakeLetterButton(row, letter, type));
    }
    // The stretch takes the spare width, which keeps the buttons packed to the left.
    layout->addStretch(1);
    return row;
}

} // namespace varlenc
