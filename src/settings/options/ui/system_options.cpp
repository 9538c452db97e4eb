#include "settings/options/ui/system_options.h"

namespace mensaro {
namespace {

constexpr int kMostMinutes = 60;
constexpr int kLeastBackups = 2;
constexpr int kLongestPath = 4096;

// Its value is the chosen text's index.
ChoiceBox* NewIndexBox(const QString& name, const QStringList& texts) {
    Rows rows;
    for (const QString& text : texts) rows << Row{{"id", rows.size()}, {"mingcheng", text}};
    auto* box = new ChoiceBox(name);
    box->SetRows(rows);
    return box;
}

QWidget* Line(const QString& label, QWidget* field) {
    return SideBySide({NewLabel(label), field, nullptr});
}

}  // namespace

Txtsz2_frm::Txtsz2_frm(Tdm& dm, QWidget* parent)
    : FormDialog("xtsz2_frm", "系统设置", parent), dm_(dm), keys_(dm.ini), rows_(dm) {
    QWidget* left = Stacked({Titled("台位", TableOptions()), Titled("点菜", OrderingOptions()), nullptr});
    QWidget* right = Stacked({Titled("结账", CheckoutOptions()), Titled("会员", MemberOptions()),
                              Titled("备份", BackupOptions()), nullptr});
    Add(SideBySide({{left, 1}, {right, 1}}), 1);
    Add(NewLabel("设置完成后，需要重新启动软件才能生效", "alert"));
    OnAccept([this] { Save(); });

    for (auto* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &Txtsz2_frm::ApplyVisibility);
    for (auto* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, &Txtsz2_frm::ApplyVisibility);
    ApplyVisibility();
}

QCheckBox* Txtsz2_frm::Switch(const QString& section, const QString& key, const QString& text,
                              bool fallback) {
    return keys_.Bind(NewCheckBox(key, text), section, fallback);
}

QWidget* Txtsz2_frm::Minutes(const QString& label, const QString& key, int least, int fallback) {
    return SideBySide({NewLabel(label),
                       keys_.Bind(NewSpinBox(key, least, kMostMinutes, least), "sjsz", fallback),
                       NewLabel(QString("分钟  (%1分钟以上)").arg(least)), nullptr});
}

// A hidden part keeps its place, so that nothing jumps under the pointer.
void Txtsz2_frm::ShowWhile(QWidget* part, std::function<bool()> condition) {
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
    dependent_parts_.emplace_back(part, std::move(condition));
}

void Txtsz2_frm::ApplyVisibility() {
    for (const auto& [part, condition] : dependent_parts_) part->setVisible(condition());
}

QWidget* Txtsz2_frm::TableOptions() {
    auto* state = keys_.Bind(new ChoiceBox("jzhzt", {table_state::kFree, table_state::kCleaning}), "sjsz",
                             table_state::kFree);
    QCheckBox* automatic = Switch("sjsz", "isAutoKX", "启用自动更改台位状态");
    QWidget* delay = Minutes("多长时间自动设为空闲：", "AutoKXSJ", 2, Tsjsz().AutoKXSJ);
    const auto cleaning = [state] { return state->currentText() == table_state::kCleaning; };
    ShowWhile(automatic, cleaning);
    ShowWhile(delay, [=] { return cleaning() && automatic->isChecked(); });
    return Stacked({Minutes("每隔多长时间刷新一次：", "sxsj", 5, 5),
                    SideBySide({NewLabel("结账后台位状态："), state, automatic, nullptr}), delay,
                    Switch("Screen", "twbm", "显示台位别名")});
}

QWidget* Txtsz2_frm::OrderingOptions() {
    QCheckBox* chef = Switch("sjsz", "chushi", "新增菜品时，指定厨师");
    auto* goods = keys_.Bind(new RadioGroup("chushiSp", {"所有商品", "不计库存商品"}), "sjsz", 0);
    ShowWhile(goods, [chef] { return chef->isChecked(); });
    return Stacked({Switch("PrintMain", "kdhdc", "开过单之后，进入点菜界面"),
                    Switch("PrintMain", "isprint", "点完菜之后，立即打印", true),
                    Switch("Screen", "CMP", "使用触摸屏点菜方式"),
                    Switch("Screen", "Choose", "触摸屏点菜显示确定界面"), SideBySide({chef, {goods, 1}}),
                    Switch("DianCai", "DianCaiXiuGai", "点菜时修改数量、单价"),
                    Switch("DianCai", "FuKuCun", "点菜时允许销售负库存的记库存商品"),
                    Switch("DCBSet", "DCBNO", "使用点菜宝"),
                    NewLabel("（菜品编号为5位数字，不够前边自动补零，"
                             "点菜时候可以不输入补位的0也可查找到。"
                             "台位号不能超过3位数字）",
                             "hint")});
}

QWidget* Txtsz2_frm::CheckoutOptions() {
    auto* numbering =
        keys_.Bind(NewIndexBox("jzdno", {"按日期加上当天单据序号", "按所有时间单据序号", "显示上一次单据号"}),
                   "sjsz", 0);
    numbering->setCurrentIndex(std::max(numbering->currentIndex(), 0));
    auto* rounding = rows_.Bind(new RadioGroup("rounding", {"不做操作", "自动取整", "四舍五入"}),
                                &Txtsz1::JieZhangYouHuiFangShi);
    auto* unit = rows_.Bind(new ChoiceBox("rounding_unit", {"元", "十", "百"}), &Txtsz1::JieZhangMoLingDao);
    ShowWhile(unit, [rounding] { return rounding->Index() != 0; });
    auto* room = rows_.Bind(new RadioGroup("room_discount", {"按会员卡折扣", "按房间信息里的折扣"}),
                            &Txtsz1::FangJianZheKouLeiXing);
    return Stacked({Line("结账账单号生成规则：", numbering), NewLabel("结账的时候金额抹零"),
                    SideBySide({rounding, unit, nullptr}), Line("房间费用折扣设置", room),
                    Switch("sjsz", "ReadPayMoney", "结账时候语音报消费额")});
}

QWidget* Txtsz2_frm::MemberOptions() {
    for (const char* key : {"duoshaoyuan", "fanduoshao"}) {
        whole_amounts_ << keys_.Bind(new NumberEdit(key, NumberShape::Money().WithDecimals(0)), "sjsz", "0");
        whole_amounts_.last()->setFixedWidth(70);
    }
    auto* points =
        keys_.Bind(new RadioGroup("JiFenFangShi", {"按照会员类型积分", "按照商品分类积分"}), "sjsz", 0);
    return Stacked({Switch("sjsz", "hyfankuan", "启用会员消费返款"),
                    SideBySide({NewLabel("满"), whole_amounts_[0], NewLabel("元 返给会员"), whole_amounts_[1],
                                NewLabel("元 反给会员"), nullptr}),
                    Switch("sjsz", "YouHuiJiFen", "结账时优惠的金额参加会员积分"), Line("积分方式", points)});
}

QWidget* Txtsz2_frm::BackupOptions() {
    QCheckBox* enabled = Switch("autobak", "isbak", "启用自动备份");
    QLineEdit* path = keys_.Bind(NewEdit("path", kLongestPath), "autobak", dm_.Path("autobak"));
    QPushButton* chooser = NewButton("选择目录", "folder", [this, path] {
        if (const QString folder = AskFolder(this, path->text()); !folder.isEmpty()) path->setText(folder);
    });
    backup_count_ = keys_.Bind(NewSpinBox("fileCount", 0, 999, 0), "autobak", 5);
    QWidget* details =
        Stacked({SideBySide({{path, 1}, chooser}),
                 SideBySide({NewLabel("默认保留备份数量："), backup_count_,
                             NewLabel("自动备份目录里不要有\n其它使用的文件", "alert"), nullptr})});
    ShowWhile(details, [enabled] { return enabled->isChecked(); });
    return Stacked({enabled, details});
}

void Txtsz2_frm::Save() {
    if (backup_count_->value() < kLeastBackups) throw Refusal("保留文件最小要大于2");
    // An emptied amount is 0, which switches the rebate off; any other text must be whole yuan.
    for (NumberEdit* amount : whole_amounts_)
        amount->SetNumber(amount->IsBlank() ? 0 : amount->CheckedNumber());
    rows_.Store();
    rows_.TakeEffect();
    keys_.Save();
}

}  // namespace mensaro
