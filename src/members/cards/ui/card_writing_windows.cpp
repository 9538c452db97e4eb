/*
 * Builds the windows that write a number to a card and read it back. The base class owns the
 * controls and calls the virtual Write and Read, which each kind of card supplies. The SLE4442
 * window works on a reader its caller has already opened, while the Mifare window opens and closes
 * the reader anew for each operation.
 */
#include "members/cards/ui/card_writing_windows.h"

namespace mensaro {
namespace {

constexpr int kLastBlock = 63;

}  // namespace

CardWritingWindow::CardWritingWindow(const QString& name, const QString& caption, QWidget* parent)
    : FormDialog(name, caption, parent) {
    Form& form = Fields();
    auto* state = form.Add({}, new RadioGroup("card_state", {"新卡", "已发售的卡"}));
    QLineEdit* to_write = NewEdit("newcardno");
    QLineEdit* read_back = NewEdit("cardno");
    to_write->setMinimumWidth(200);
    read_back->setReadOnly(true);
    // Index 0 is the first choice, a new card, which decides the key or PSC the card is opened
    // with.
    QPushButton* write =
        NewButton("4、写入卡号", {}, [=, this] { Write(to_write->text(), state->Index() == 0); });
    QPushButton* read = NewButton("5、读出卡号", {}, [=, this] {
        // Emptied first, so that a failed read does not leave the previous number looking like a
        // fresh one.
        read_back->clear();
        read_back->setText(Read());
    });
    form.Add("新卡号：", SideBySide({{to_write, 1}, write}));
    form.Add("卡号：", SideBySide({{read_back, 1}, read}));
    AddButton("关闭", [this] { reject(); });
}

TIC_read_write_frm::TIC_read_write_frm(IcReader& reader, QWidget* parent)
    : CardWritingWindow("IC_read_write_frm", "读写IC卡", parent), reader_(reader) {}

void TIC_read_write_frm::Write(const QString& number, bool new_card) {
    reader_.WriteNumber(number, new_card);
    ShowMessage(this, "写入卡信息成功");
}

TM1_read_write_frm::TM1_read_write_frm(Tdm& dm, MifareLink link, QWidget* parent)
    : CardWritingWindow("M1_read_write_frm", "读写M1卡", parent), dm_(dm), link_(std::move(link)) {
    const MifareLayout saved = MifareLayout::Saved(dm.ini);
    auto* panel = Add(new Form(2));
    for (QSpinBox* box : {panel->Add("扇区：", NewSpinBox("sector", MifareLayout::kFirstSector,
                                                          MifareLayout::kLastSector, saved.sector)),
                          panel->Add("块：", NewSpinBox("block", 0, kLastBlock, saved.trailer_block))}) {
        // Saved at once under the box's own name, because reading and writing take the layout from
        // sys.ini and not from these boxes. Sector and block may disagree for a moment while both
        // are being changed; CheckLayout compares them only when a card is written.
        Connect(box, &QSpinBox::editingFinished, this,
                [&dm, box] { dm.ini.Write(kMifareSection, box->objectName(), box->value()); });
    }
    panel->hide();
    OnKey(Qt::Key_F7, [panel] { panel->setVisible(panel->isHidden()); });
}

void TM1_read_write_frm::Write(const QString& number, bool new_card) {
    WriteMifareCardNo(dm_, link_, number, new_card);
}

QString TM1_read_write_frm::Read() {
    const MifareReading reading = ReadMifareCardNo(dm_, link_);
    // A problem does not end the read: a good number can come with one and is still returned. When
    // no card answers, the text of kNoCard is what lands in the field.
    if (!reading.problem.isEmpty()) ShowMessage(this, reading.problem);
    if (reading.cardNo.isEmpty()) throw Refusal("读卡失败");
    return reading.cardNo;
}

}  // namespace mensaro
