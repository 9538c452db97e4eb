#include "members/cards/ui/read_card.h"

#include "members/cards/ic_reader.h"
#include "members/cards/mifare_reader.h"
#include "platform/ui/look.h"
#include "platform/ui/messages.h"

namespace mensaro {
namespace {

std::optional<CardNumber> ReadIcCard(const Environment& environment, QWidget* parent) {
    std::optional<CardNumber> card;
    Guarded(parent, [&] {
        const std::unique_ptr<IcReader> reader = OpenIcReader(environment);
        if (!reader->IsOpen()) throw Refusal("初始化设备失败");
        card = {reader->ReadNumber(), kIcCardWidth};
    });
    return card;
}

std::optional<CardNumber> ReadMifareCard(const Environment& environment, QWidget* parent) {
    const MifareReading reading = ReadMifareCardNo(environment, MifareLink::Saved(environment.ini));
    if (!reading.problem.isEmpty()) ShowMessage(parent, reading.problem);
    if (reading.cardNo == kNoCard) return std::nullopt;
    if (reading.cardNo.isEmpty()) ShowMessage(parent, "读卡失败");
    return CardNumber{reading.cardNo, kMifareCardWidth};
}

}  // namespace

bool IcReaderOn(const Environment& environment) {
    return environment.ini.ReadBool(kIcSection, "isIC");
}

bool CardReaderOn(const Environment& environment) {
    return IcReaderOn(environment) || environment.ini.ReadBool(kMifareSection, "isM1");
}

bool CardNumbersMustBeRead(const Environment& environment) {
    return environment.ini.ReadBool("option", "wrcard");
}

std::optional<CardNumber> ReadMemberCard(const Environment& environment, QWidget* parent) {
    if (!CardReaderOn(environment)) return std::nullopt;
    return IcReaderOn(environment) ? ReadIcCard(environment, parent) : ReadMifareCard(environment, parent);
}

QPushButton* NewReadCardButton(const Environment& environment, const QString& text, QLineEdit* target,
                               Action then) {
    QPushButton* button = NewButton(text, "card", [&environment, target, then] {
        const std::optional<CardNumber> card = ReadMemberCard(environment, target->window());
        if (!card) return;
        target->setText(card->number);
        if (then) then();
    });
    if (!CardReaderOn(environment)) button->hide();
    return button;
}

}  // namespace mensaro
