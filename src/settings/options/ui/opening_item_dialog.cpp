#include "settings/options/ui/opening_item_dialog.h"

#include "platform/ui/data_grid.h"
#include "settings/options/shop_options.h"

namespace mensaro {
namespace {

class CandidatePanel : public FormDialog {
public:
    CandidatePanel(const Rows& candidates, QWidget* below)
        : FormDialog("kdsp_candidates", "选择商品", below),
          grid_(new DataGrid("grid", {TextColumn("zbianhao", "商品自编号"),
                                      TextColumn("mingcheng", "商品名称"), TextColumn("pinyin", "首拼")})) {
        QLineEdit* filter = Add(NewEdit("search"));
        filter->setPlaceholderText("编号、名称或首拼");
        Add(grid_, 1)->SetRows(candidates);
        Connect(filter, &QLineEdit::textChanged, this,
                [this](const QString& text) { grid_->QuickFilter(text); });
        grid_->SteerFrom(filter);
        grid_->OnActivate([this] { Submit(); });
        OnEnter(filter, [this] { Submit(); });
        OnAccept({});
        setGeometry({below->mapToGlobal(below->rect().bottomLeft()), QSize(440, 360)});
    }

    std::optional<Row> Pick() { return ShowModal() ? grid_->Current() : std::nullopt; }

private:
    DataGrid* grid_;
};

}  // namespace

Tkdsp_frm::Tkdsp_frm(Tdm& dm, QWidget* parent)
    : FormDialog("kdsp_frm", "自动增加商品设置", parent),
      dm_(dm),
      settings_(dm),
      name_(settings_.Bind(NewEdit("mingcheng"), &Txtsz1::KaiDanShangPinMingCheng)),
      dish_id_(settings_.Stored().KaiDanShangPinBianHao) {
    settings_.OnRead([this](Txtsz1& settings) { settings.KaiDanShangPinBianHao = dish_id_; });
    name_->setReadOnly(true);

    Form& form = Fields();
    form.AddHint("开单时自动增加的商品，比如随人数增加的餐具");
    form.Add("选择商品：", SideBySide({{name_, 1},
                                       NewButton("查找", "search", [this] { Pick(); }),
                                       NewButton("清除", "remove", [this] { Choose({}, 0); })}));
    form.Add("消费类型：", settings_.Bind(new ChoiceBox("leixing", {kPerTable, kPerGuest}),
                                          &Txtsz1::KaiDanShangPinLeiXing));
    form.Add({}, NewLabel("该商品不会打印到后厨。\n"
                          "该商品为不计库存商品。\n"
                          "该商品不为打包商品\n"
                          "该商品为不计算员工提成商品。\n"
                          "该商品数量随开单人数的数量。",
                          "hint"));
    form.setMinimumWidth(460);
    Add(NewLabel("设置完之后，重启软件才能生效", "alert"));

    OnAccept([this] {
        settings_.Store();
        if (Confirm(this, "软件需要重新启动才能生效，是否现在重启？")) dm_.Run(Command::Terminate);
    });
}

void Tkdsp_frm::Pick() {
    if (const std::optional<Row> dish = CandidatePanel(OpeningItemCandidates(dm_), name_).Pick())
        Choose(dish->Text("mingcheng"), dish->Id());
}

void Tkdsp_frm::Choose(const QString& name, int id) {
    name_->setText(name);
    dish_id_ = QString::number(id);
}

}  // namespace mensaro
