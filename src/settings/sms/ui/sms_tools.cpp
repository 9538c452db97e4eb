#include "settings/sms/ui/sms_tools.h"

#include <QScopeGuard>

#include "platform/devices/ports.h"
#include "settings/sms/modem_settings.h"

namespace mensaro {
namespace {

QPlainTextEdit* NewMemo(const QString& name, const QString& text = {}) {
    auto* memo = Named(name, new QPlainTextEdit(text));
    memo->setTabChangesFocus(true);
    return memo;
}

}  // namespace

SmsComposer::SmsComposer(const QString& name, const QStringList& PhoneList, QWidget* parent)
    : Window(name, "岚朔软件短信发送工具", parent),
      single_(NewEdit("single")),
      list_(NewMemo("numbers", PhoneList.join('\n'))),
      text_(NewMemo("text")),
      right_side_(Stacked({{Titled("发送内容", text_), 1}})) {
    QWidget* numbers = Stacked({Titled("单独发送的号码", single_), {Titled("群发号码列表", list_), 1}});
    Add(SideBySide({{numbers, 1}, {right_side_, 2}}), 1);
    resize(760, 520);
}

TSMSFORM::TSMSFORM(Tdm& dm, const QStringList& PhoneList, QWidget* parent)
    : SmsComposer("SMSFORM", PhoneList, parent),
      Comm1(dm.devices.clock),
      dm_(dm),
      state_(Named("state", NewLabel("设备未连接", "heading"))),
      status_(Add(NewLabel("1、点系统设置，设置端口和中心号码；2、 点击 “初始化” 进行连接 3、输入“发送内容”  "
                           "4、“发送 短信”  进行短信发送。",
                           "hint"))) {
    AddAbove(state_);
    QPlainTextEdit* received = NewMemo("received");
    received->setReadOnly(true);
    static_cast<QBoxLayout*>(right_side_->layout())->addWidget(Titled("接收到的消息", received), 1);

    Comm1.OnReceiveData = [](const QByteArray&) {};
    // From any sender: a service number such as 10086 or a name as well as a mobile number.
    Comm1.OnReceiveSMS = [received](const ReceivedSms& sms) {
        const QString text = sms.undecodable ? "<无法显示的短信内容>" : sms.MSG.isEmpty() ? "<空>" : sms.MSG;
        received->appendPlainText(sms.Phone + "#" + text);
    };
    AddModemButton("系统设置", "settings", &TSMSFORM::EditSettings);
    AddModemButton("初始化", "refresh", &TSMSFORM::Initialise);
    AddModemButton("发短信", {}, &TSMSFORM::Send);
    MakePrimary(buttons_.last());
}

// The window stays alive while a command waits for the modem, so no second command may start meanwhile.
void TSMSFORM::AddModemButton(const QString& text, const QString& icon, void (TSMSFORM::*command)()) {
    const auto enable = [this](bool enabled) {
        for (QPushButton* button : buttons_) button->setEnabled(enabled);
    };
    const auto run = [this, command, enable] {
        if (!Comm1.IsIdle()) throw Refusal("设备正在读取短信，请稍后再试");
        enable(false);
        const auto enable_again = qScopeGuard([&] { enable(true); });
        (this->*command)();
    };
    buttons_ << AddButton(text, run, icon);
}

void TSMSFORM::done(int result) {
    Comm1.ClosePort();
    SmsComposer::done(result);
}

void TSMSFORM::EditSettings() {
    if (!TSet_frm(dm_, this).ShowModal()) return;
    Comm1.CSCA = ModemSettings::Load(dm_).centre;
    Comm1.StoreCentre();
    if (isVisible()) Initialise();
}

void TSMSFORM::Initialise() {
    const ModemSettings settings = ModemSettings::Load(dm_);
    const std::optional<int> speed = ParseInt(settings.speed);
    if (!speed) throw Refusal("打开串口失败请检查串口");
    connected_ = false;
    Comm1.ClosePort();
    Comm1.CommName = DeviceOfPort(dm_.ini, settings.port);
    Comm1.CSCA = settings.centre;
    Comm1.SetBaudRate(*speed);
    state_->setText(Comm1.Connect());
    if (state_->text() != TComm::kConnected) return;

    state_->setText("设备正在初始化");
    Comm1.ReadStoredMessages();
    connected_ = true;
    state_->setText("设备初始化操作完成,可以发信");
}

void TSMSFORM::Send() {
    if (!connected_) throw Refusal("请链接好设备，并且完成初始化");
    const QStringList numbers = Numbers();
    if (numbers.isEmpty()) return;
    status_->setText("(" + single_->text() + ")开始发送");
    const BulkSmsOutcome outcome = SendBulkSms(Comm1, numbers, text_->toPlainText());
    if (isVisible()) ShowMessage(this, SmsOutcomeText(outcome));
}

TSMSFORM2::TSMSFORM2(Tdm& dm, const QStringList& PhoneList, QWidget* parent)
    : SmsComposer("SMSFORM2", PhoneList, parent) {
    Add(NewLabel("该发送短信是添加到短信代发库里边，需要和软件配套的发送短信程序来发送。", "hint"));
    MakePrimary(AddButton("发短信", [this, &dm] {
        QueueBulkSms(dm, Numbers(), text_->toPlainText());
        accept();
    }));
}

TSet_frm::TSet_frm(Tdm& dm, QWidget* parent) : FormDialog("Set_frm", "短信猫参数设置", parent) {
    const ModemSettings stored = ModemSettings::Load(dm);
    QStringList ports = ModemPortChoices(dm);
    if (!ports.contains(stored.port)) ports.prepend(stored.port);

    Form& form = Fields();
    form.Add("串口：", new ChoiceBox("port", ports));
    form.Add("波特率：", new ChoiceBox("speed", {"1200", "2400", "4800", "9600", "19200", "28800", "38400",
                                                 "43000", "56000", "57600", "115200"}));
    form.AddText("centre", "短信中心号码：");
    form.Load({{"port", stored.port}, {"speed", stored.speed}, {"centre", stored.centre}});
    OnAccept([&dm, &form] {
        const Row entered = form.Entered();
        ModemSettings{entered.Text("port"), entered.Text("centre").trimmed(), entered.Text("speed")}.Save(dm);
    });
}

}  // namespace mensaro
