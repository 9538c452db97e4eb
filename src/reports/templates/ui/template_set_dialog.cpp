/*
 * Offers a box of set names for each template, preset to the last choice, beside a button or hint
 * for designing it. Boxes, `ways_to_design` and kTemplatesOfASet are matched by index, so their
 * orders must agree.
 */
#include "reports/templates/ui/template_set_dialog.h"

#include "reports/templates/template_sets.h"
#include "tableservice/kitchen/ui/ticket_design.h"

namespace mensaro {

Trpt_template_frm::Trpt_template_frm(Tdm& dm, QWidget* parent)
    : FormDialog("rpt_template_frm", "报表选择", parent) {
    setMinimumWidth(600);
    Add(NewLabel("打印样式选择", "heading"));
    const QList<QWidget*> ways_to_design = {
        NewButton("菜品预览打印设计", "design", [this, &dm] { DesignPreviewReport(dm, this); }),
        NewButton("催菜打印设计", "design", [this, &dm] { DesignUrgeReport(dm, this); }),
        NewLabel("在：系统设置->打印设置。进行设计", "hint"), NewLabel("在：结账界面。进行设计", "hint")};
    const QStringList sets = TemplateSetNames(dm);
    const TemplateSetChoice last = LastTemplateSetChoice(dm);
    QList<ChoiceBox*> boxes;
    for (size_t i = 0; i < last.size(); ++i) {
        // The empty entry keeps the template as it is, say after it was designed.
        auto* box = new ChoiceBox(QString("comb%1").arg(i + 1), QStringList{""} + sets);
        // indexOf gives -1 for an empty name or a set that is gone, which selects the empty entry
        // 0; the first set is entry 1.
        box->setCurrentIndex(sets.indexOf(last[i]) + 1);
        ways_to_design[i]->setFixedWidth(250);
        Fields().Add(QString(kTemplatesOfASet[i]) + "：", SideBySide({{box, 1}, ways_to_design[i]}));
        boxes << box;
    }

    QCheckBox* save = NewCheckBox("save", "点确定后，保存到模板报表里");
    QLineEdit* name = NewEdit("name");
    name->setPlaceholderText("模板报表的名称");
    Add(SideBySide({save, {name, 1}}))->setMinimumHeight(name->sizeHint().height());
    name->hide();
    Connect(save, &QCheckBox::toggled, this, [name](bool checked) { name->setVisible(checked); });

    OnAccept([&dm, boxes, save, name] {
        TemplateSetChoice choice;
        // Writes without a bounds check, which holds because the loop above made one box for each
        // place of a choice.
        std::ranges::transform(boxes, choice.begin(), &ChoiceBox::currentText);
        // Unticking only hides the name and leaves its text, so the tick decides.
        ApplyTemplateSets(dm, choice, save->isChecked() ? std::optional(name->text()) : std::nullopt);
    });
}

}  // namespace mensaro
