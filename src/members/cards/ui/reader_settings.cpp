/*
 * Holds the settings windows of the two card readers, which load their fields from sys.ini, save
 * them back and open the matching card writing window. Fields carry the names of their settings,
 * so one entered row can be written to a section as a whole. Saving one reader as switched on
 * switches the other off. Both windows stay open after saving, so that cards can be written
 * straight away.
 */
#include "members/cards/ui/reader_settings.h"

#include "members/cards/ui/card_writing_windows.h"

namespace mensaro {
namespace {

// The first item is the default; a saved text that is no item leaves the box empty.
ChoiceBox* SavedChoice(const IniFile& ini, const QString& section, const QString& key,
                       const QStringList& items) {
    auto* box = new ChoiceBox(key, items);
    // findText gives -1 for a text that is not in the list, which leaves nothing chosen instead of
    // passing the first item off as the saved one.
    box->setCurrentIndex(box->findText(ini.ReadString(section, key, items.first())));
    return box;
}

PasswordEdit* NewKeyEdit(const QString& name, const QString& text) {
    auto* edit = new PasswordEdit(name);
    edit->setText(text);
    return edit;
}

// A key that a shop's own sys.ini may lack: shown as it is set, and saved only once it is typed.
QLineEdit* AddKeyText(Form& form, const IniFile& ini, const QString& section, const QString& key,
                      const QString& label, int digits, const QString& use) {
    QLineEdit* edit = form.AddText(key, label, digits);
    edit->setText(ini.ReadString(section, key).trimmed());
    edit->setPlaceholderText(QString("%1位十六进制数，%2").arg(digits).arg(use));
    return edit;
}

// Leaves out of `entered` a key that was left empty, and checks the others.
void CheckKeyText(Row& entered, const QString& key, void (*check)(const QString&)) {
    const QString text = entered.Text(key).trimmed();
    if (text.isEmpty()) {
        entered = entered.Without({key});
    } else {
        check(text);
        entered.Set(key, text);
    }
}

}  // namespace

Tic_setting_frm::Tic_setting_frm(Tdm& dm, QWidget* parent)
    : FormDialog("ic_setting_frm", "ic卡设置", parent) {
    Form& form = Fields();
    form.Add("卡机型号：", SavedChoice(dm.ini, kIcSection, "xinghao", {"4442默认IC卡"}));
    form.Add("通信端口：", SavedChoice(dm.ini, kIcSection, "duankou", ReaderPorts()));
    form.Add("波特率：", SavedChoice(dm.ini, kIcSection, "botelv", {"9600"}));
    QList<PasswordEdit*> psc;
    // With no PSC set the array is empty and all three boxes stay blank. Otherwise each byte is
    // shown as a decimal number, so FF appears as 255; the cast keeps bytes above 127 from turning
    // negative.
    const QByteArray shown = ShownPsc(dm.ini).value_or(QByteArray());
    for (int i = 0; i < 3; ++i) {
        psc << NewKeyEdit(QString("edt%1").arg(i + 1),
                          i < shown.size() ? QString::number(static_cast<quint8>(shown[i])) : QString());
    }
    form.Add("企业密码：", SideBySide({psc[0], psc[1], psc[2]}));
    form.Add({}, NewLabel("请填写三个1到255之间的数字", "hint"));
    AddKeyText(form, dm.ini, kIcSection, "defaultmm", "新卡密码：", 6, "卡片出厂时的密码");
    form.AddCheck("isIC", "启用IC卡刷卡", dm.ini.ReadBool(kIcSection, "isIC"));
    form.AddHint("企业密码设置后，请不要再次更改。否则更改企业密码以前发售的卡片将会不能使用");

    const auto write_cards = [this, &dm] {
        // Opened from sys.ini, not from the fields, so changes count only once they are saved. The
        // reader outlives the modal window that refers to it.
        const std::unique_ptr<IcReader> reader = OpenIcReader(dm);
        if (!reader->IsOpen()) throw Refusal("设备检验失败，请检查端口号，和波特率");
        TIC_read_write_frm(*reader, this).ShowModal();
    };
    const auto save = [this, &dm, &form, psc] {
        Row entered = form.Entered();
        CheckKeyText(entered, "defaultmm", CheckFactoryPsc);
        dm.ini.Write(kIcSection, entered);
        // Leaving the box unticked does not touch the other reader's switch.
        if (entered.Flag("isIC")) dm.ini.Write(kMifareSection, "isM1", false);
        // The PSC is spread over three boxes and saved as one hexadecimal text, apart from the
        // rest of the row.
        dm.ini.Write(kIcSection, "mm", PscText({psc[0]->text(), psc[1]->text(), psc[2]->text()}));
        ShowMessage(this, "保存成功");
        StayOpen();  // cards are written from here, with what was just saved
    };
    OnAccept(save, "保存");
    AddButton("读写卡", write_cards, "card");
}

TM1_seting_frm::TM1_seting_frm(Tdm& dm, QWidget* parent) : FormDialog("M1_seting_frm", "M1卡设置", parent) {
    Form& form = Fields();
    form.Add("通信端口：", SavedChoice(dm.ini, kMifareSection, "duankou", ReaderPorts()));
    form.Add("波特率：", SavedChoice(dm.ini, kMifareSection, "botelv", {"115200"}));
    // While no shop key is saved, the field starts with the factory's key, and saving stores
    // whatever stands in it as the shop's.
    form.Add("企业密码：", NewKeyEdit("mm", ShopMifareKey(dm.ini)));
    form.Add({}, NewLabel("12位十六进制数", "hint"));
    AddKeyText(form, dm.ini, kMifareSection, "defaultmm", "新卡密码：", 12, "卡片出厂时的密码");
    AddKeyText(form, dm.ini, kMifareSection, "access", "控制字：", 8, "发卡时写入");
    form.AddCheck("isM1", "启用M1卡刷卡", dm.ini.ReadBool(kMifareSection, "isM1"));
    form.AddHint("请使用krf-35以及兼容型的读卡器");

    const auto write_cards = [this, &dm, &form] {
        const Row shown = form.Entered();
        // Port, speed and shop key come from the fields as they stand, even unsaved. The factory's
        // key, the access bytes and the layout are still read from sys.ini during the operation,
        // so changes to those two keys must be saved first.
        const MifareLink link{ReaderPortIndex(shown.Text("duankou")), ReaderBaud(shown.Text("botelv")),
                              shown.Text("mm")};
        TM1_read_write_frm(dm, link, this).ShowModal();
    };
    const auto save = [this, &dm, &form] {
        Row entered = form.Entered();
        // Unlike the two keys below, the shop's key may not be left empty. All three checks come
        // before the first write, so a refused value leaves sys.ini unchanged.
        CheckMifareKey(entered.Text("mm"));
        CheckKeyText(entered, "defaultmm", CheckFactoryKey);
        CheckKeyText(entered, "access", CheckAccessBytes);
        dm.ini.Write(kMifareSection, entered);
        if (entered.Flag("isM1")) dm.ini.Write(kIcSection, "isIC", false);
        ShowMessage(this, "保存成功");
        StayOpen();
    };
    OnAccept(save, "保存");
    AddButton("读写卡", write_cards, "card");
}

}  // namespace mensaro
