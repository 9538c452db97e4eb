/*
 * Edits the settings of the cash drawer and the customer display through controls bound to the ini
 * settings, which are saved when the dialog is accepted. The display's port can be tried out
 * before that.
 */
#include "checkout/cash/ui/cash_box_settings.h"

#include "core/till_devices.h"
#include "platform/devices/ports.h"

namespace mensaro {

TfrmCashBoxSetting::TfrmCashBoxSetting(Tdm& dm, QWidget* parent)
    : FormDialog("frmCashBoxSetting", "钱箱和客显设置", parent), dm_(dm), settings_(dm.ini) {
    const QStringList serial_ports = {"COM1", "COM2", "COM3", "COM4"};

    auto* drawer = new Form;
    settings_.Bind(drawer->AddWide({}, NewCheckBox("Avaiable", "启用结账时候开启钱箱钱箱")), "CashBoxSetting",
                   false);
    settings_.Bind(drawer->Add("端口：", new ChoiceBox("Port", QStringList{"LPT1"} + serial_ports)),
                   "CashBoxSetting", "LPT1");
    settings_.Bind(drawer->Add("打印机类型：", new ChoiceBox("PrinterType", {kStarDrawer, kEpsonDrawer})),
                   "CashBoxSetting", kEpsonDrawer);
    Add(Titled("钱箱", drawer))->setMinimumWidth(380);

    display_on_ = settings_.Bind(NewCheckBox("lj", "开启客显"), "kx", false);
    display_port_ = new ChoiceBox("duankou", serial_ports);
    display_port_->setCurrentIndex(-1);  // and so it stays for a stored port that is not offered
    settings_.Bind(display_port_, "kx", "COM1");
    Add(Titled("客显",
               Stacked({display_on_, SideBySide({NewLabel("端口："),
                                                 {display_port_, 1},
                                                 NewButton("测试", {}, [this] { TestDisplay(); })})})));
    OnAccept([this] { settings_.Save(); });
}

void TfrmCashBoxSetting::TestDisplay() {
    // The index is -1 when the stored port is not among those offered.
    if (display_port_->currentIndex() < 0) throw Refusal("请选择客显的端口号");
    PoleDisplay display;
    // Takes the port from the box, not from the saved settings, so a new choice is tested before
    // it is stored.
    if (!display.Open(DeviceOfPort(dm_.ini, display_port_->currentText())))
        throw Refusal("端口错误,请检查您的客显端口及其线路连接");
    display.Show("123456");
    // Gives the port back, since EditDrawerAndDisplay may open the regular display on it next.
    display.Close();
    ShowMessage(this, "测试成功，重启软件后生效。");
}

bool EditDrawerAndDisplay(Tdm& dm, QWidget* parent) {
    dm.display.Close();
    TfrmCashBoxSetting dialog(dm, parent);
    const bool saved = dialog.ShowModal();
    // The dialog object outlives its modal run, so its tick can still be read here.
    if (dialog.DisplayTicked()) OpenCustomerDisplay(dm);
    return saved;
}

}  // namespace mensaro
