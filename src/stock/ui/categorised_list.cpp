/*
 * Builds a list window beside a category tree, where a command that adds, changes or deletes a
 * category refills the tree and then reloads the list.
 */
#include "stock/ui/categorised_list.h"

namespace mensaro {

CategorisedList::CategorisedList(Tdm& dm, const CategoryScheme& scheme, const QString& name,
                                 const QString& caption, Columns columns, QWidget* parent)
    : ListWindow(dm, name, caption, std::move(columns), parent), dm_(dm), scheme_(scheme) {
    auto* commands = new CommandBar;
    // Comes before the loop, since each command keeps a copy of this pointer.
    tree_ = AddTree(commands);
    for (const auto& [text, run] : CategoryCommands(dm, scheme, tree_, [this] { Reload(); })) {
        commands->AddButton(text, {}, run);
    }
    ReloadTree();
}

}  // namespace mensaro
