// What the "读卡" button of every window does.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "platform/environment.h"
#include "platform/ui/guard.h"

namespace mensaro {

struct CardNumber {
    QString number;  // with its padding zeros; empty after a Mifare read that failed
    int width = 0;   // of this kind of card: 15 or 16 characters
};

bool IcReaderOn(const Environment& environment);
bool CardReaderOn(const Environment& environment);
// Whether a card number may only come from a card, never from the keyboard.
bool CardNumbersMustBeRead(const Environment& environment);

// Reads with the reader that is switched on, and shows what goes wrong. With both on, the Mifare reader is
// tried when the SLE4442 reader finds no card. Nothing means that the field to be filled stays as it is.
std::optional<CardNumber> ReadMemberCard(const Environment& environment, QWidget* parent);

// A button that reads a card into `target` and then runs `then`. It is hidden while no reader is on.
QPushButton* NewReadCardButton(const Environment& environment, const QString& text, QLineEdit* target,
                               Action then = {});

}  // namespace mensaro
