#include "members/cards/ui/reader_settings.h"

namespace mensaro {
namespace {

constexpr int kLastSector = 15;
constexpr int kLastBlock = 63;

// The first item is the default; a saved text that is no item leaves the box empty.
ChoiceBox* SavedChoice(const IniFile& ini, const QString& section, const QString& key,
                       const QStringList& items) {
    auto* box = new ChoiceBox(key, items);
    box->setCurrentIndex(box->findText(ini.ReadString(section, key, items.first())));
    return box;
}

PasswordEdit* NewKeyEdit(const QString& name, const QString& text) {
    auto* edit = new PasswordEdit(name);
    edit->setText(text);
    return edit;
}

}  // namespace

Tic_setting_frm::Tic_setting_frm(Tdm& dm, QWidget* parent)
    : FormDialog("ic_setting_frm", "ic卡设置", parent) {
    Form& form = Fields();
    form.Add("卡机型号：", SavedChoice(dm.ini, kIcSection, "xinghao", {"4442默认IC卡"}));
    form.Add("通信端口：", SavedChoice(dm.ini, kIcSection, "duankou", ReaderPorts()));
    form.Add("波特率：", SavedChoice(dm.ini, kIcSection, "botelv", {"9600"}));
    QList<PasswordEdit*> psc;
    for (const char byte : ShopPsc(dm.ini)) {
        psc << NewKeyEdit(QString("edt%1").arg(psc.size() + 1), QString::number(static_cast<quint8>(byte)));
    }
    form.Add("企业密码：", SideBySide({psc[0], psc[1], psc[2]}));
    form.Add({}, NewLabel("请填写三个1到255之间的数字", "hint"));
    form.AddCheck("isIC", "启用IC卡刷卡", dm.ini.ReadBool(kIcSection, "isIC"));
    form.AddHint("企业密码设置后，请不要再次更改。否则更改企业密码以前发售的卡片将会不能使用");

    AddButton(
        "读写卡",
        [this, &dm] {
            const std::unique_ptr<IcReader> reader = OpenIcReader(dm);
            if (!reader->IsOpen()) throw Refusal("设备检验失败，请检查端口号，和波特率");
            TIC_read_write_frm(*reader, this).ShowModal();
        },
        "card");
    OnAccept(
        [this, &dm, &form, psc] {
            const Row entered = form.Entered();
            dm.ini.Write(kIcSection, entered);
            if (entered.Flag("isIC")) dm.ini.Write(kMifareSection, "isM1", false);
            dm.ini.Write(kIcSection, "mm", PscText({psc[0]->text(), psc[1]->text(), psc[2]->text()}));
            ShowMessage(this, "保存成功");
            StayOpen();  // cards are written from here, with what was just saved
        },
        "保存");
}

TM1_seting_frm::TM1_seting_frm(Tdm& dm, QWidget* parent) : FormDialog("M1_seting_frm", "M1卡设置", parent) {
    Form& form = Fields();
    form.Add("通信端口：", SavedChoice(dm.ini, kMifareSection, "duankou", ReaderPorts()));
    form.Add("波特率：", SavedChoice(dm.ini, kMifareSection, "botelv", {"115200"}));
    form.Add("企业密码：", NewKeyEdit("mm", ShopMifareKey(dm.ini)));
    form.Add({}, NewLabel("12位十六进制数", "hint"));
    form.AddCheck("isM1", "启用M1卡刷卡", dm.ini.ReadBool(kMifareSection, "isM1"));
    form.AddHint("请使用krf-35以及兼容型的读卡器");

    AddButton(
        "读写卡",
        [this, &dm, &form] {
            const Row shown = form.Entered();
            const MifareLink link{ReaderPortIndex(shown.Text("duankou")), ReaderBaud(shown.Text("botelv")),
                                  shown.Text("mm")};
            TM1_read_write_frm(dm, link, this).ShowModal();
        },
        "card");
    OnAccept(
        [this, &dm, &form] {
            const Row entered = form.Entered();
            CheckMifareKey(entered.Text("mm"));
            dm.ini.Write(kMifareSection, entered);
            if (entered.Flag("isM1")) dm.ini.Write(kIcSection, "isIC", false);
            ShowMessage(this, "保存成功");
            StayOpen();
        },
        "保存");
}

CardWritingWindow::CardWritingWindow(const QString& name, const QString& caption, QWidget* parent)
    : FormDialog(name, caption, parent) {
    Form& form = Fields();
    auto* state = form.Add({}, new RadioGroup("card_state", {"新卡", "已发售的卡"}));
    QLineEdit* to_write = NewEdit("newcardno");
    QLineEdit* read_back = NewEdit("cardno");
    to_write->setMinimumWidth(200);
    read_back->setReadOnly(true);
    QPushButton* write =
        NewButton("4、写入卡号", {}, [=, this] { Write(to_write->text(), state->Index() == 0); });
    QPushButton* read = NewButton("5、读出卡号", {}, [=, this] {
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
    for (QSpinBox* box : {panel->Add("扇区：", NewSpinBox("sector", 0, kLastSector, saved.sector)),
                          panel->Add("块：", NewSpinBox("block", 0, kLastBlock, saved.trailer_block))}) {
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
    if (!reading.problem.isEmpty()) ShowMessage(this, reading.problem);
    if (reading.cardNo.isEmpty()) throw Refusal("读卡失败");
    return reading.cardNo;
}

}  // namespace mensaro
