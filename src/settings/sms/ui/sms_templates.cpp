#include "settings/sms/ui/sms_templates.h"

#include "core/sms.h"

namespace mensaro {
namespace {

constexpr char kSection[] = "SMSInfo";

struct SmsEvent {
    QString key;
    QString caption;
    QString usual_template;  // has every placeholder that the event fills
};

QList<SmsEvent> Events() {
    using namespace sms_event;
    return {
        {kCardIssued, "办卡发送短信", "[会员姓名]#[会员卡号]#[会员余额]#[时间]"},
        {kTopUp, "充值发送短信",
         "[会员姓名]#[会员卡号]#[实际交付]#[充值金额]#[充值前余额]#[充值后余额]#[时间]"},
        {kCheckout, "会员消费发送短信",
         "[会员姓名]#[会员卡号]#[会员余额]#[消费金额]#[实收金额]#[会员卡支付]#[现金支付]#"
         "[卡内积分]#[时间]#[台位]#[返券]#[累计返券]"},
        {kTransfer, "转账发送短信",
         "[转出会员姓名]#[转出会员卡号]#[转出会员余额]#[转出金额]#"
         "[转入会员姓名]#[转入会员卡号]#[转入会员余额]#[时间]"},
        {kReservation, "预订发送短信", "[会员姓名]#[预订时间]#[预订截止时间]#[预订台位数量]#[时间]#[台位]"},
        {kRedemption, "积分兑换", "[会员姓名]#[会员卡号]#[消耗积分]#[消耗事由]#[可用积分]#[时间]"},
        {kCouponChange, "修改电子券金额发短信",
         "[会员姓名]#[会员卡号]#[时间]#[本次返券]#[当前可用券]#[累计返券]"},
    };
}

}  // namespace

TSMSInfo_frm::TSMSInfo_frm(Tdm& dm, QWidget* parent) : FormDialog("SMSInfo_frm", "短信设置", parent) {
    auto* grid = new QGridLayout(Add(new QWidget, 1));
    grid->setContentsMargins({});
    QList<QWidget*> fields;
    for (const SmsEvent& event : Events()) {
        auto* text = Named(event.key + "info", new QPlainTextEdit);
        text->setPlainText(dm.ini.ReadString(kSection, text->objectName(), event.usual_template));
        text->setToolTip(event.usual_template);
        text->setTabChangesFocus(true);
        text->setMinimumWidth(640);
        text->setFixedHeight(62);
        QCheckBox* on = NewCheckBox(event.key, event.caption, dm.ini.ReadBool(kSection, event.key));
        const int line = grid->rowCount();
        grid->addWidget(on, line, 0);
        grid->addWidget(text, line, 1);
        fields << on << text;
    }
    Add(NewLabel("方括号中的名称在发送时换成实际内容，其它文字原样发送。", "hint"));
    OnAccept([&dm, fields] {
        Row values;
        for (const QWidget* field : fields)
            values.Set(field->objectName(), ValueOf(field).Text().replace('\n', ' '));
        dm.ini.Write(kSection, values);
    });
}

}  // namespace mensaro
