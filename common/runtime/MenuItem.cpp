/*
 * Builds menu entries as Qt actions and routes their triggering to the owner's handler. Items are
 * children of the menu bar or of their parent item and are destroyed with it.
 */
#include "MenuItem.h"


#include <QMenuBar>

namespace rt {

MenuItem::MenuItem(Form &owner, const MenuDesign &design) : QObject(owner.menuBar()), Control(owner)
{
    QMenuBar *bar = owner.menuBar();
    if (design.submenu) {
        menu_ = bar->addMenu(design.caption);
        action_ = menu_->menuAction();
    } else {
        action_ = bar->addAction(design.caption);
    }
    init(design);
}

MenuItem::MenuItem(MenuItem &parent, const MenuDesign &design)
    : QObject(&parent), Control(parent.owner())
{
    if (design.submenu) {
        // The parent must be a submenu, since other items have no menu to add to.
        menu_ = parent.menu_->addMenu(design.caption);
        action_ = menu_->menuAction();
    } else {
        action_ = parent.menu_->addAction(design.caption);
    }
    init(design);
}

void MenuItem::init(const MenuDesign &design)
{
    setObjectName(design.name);
    caption_ = design.caption;
    action_->setObjectName(design.name);
    action_->setEnabled(design.enabled);
    if (!menu_)
        connect(action_, &QAction::triggered, this, [this] {
            // An action is no widget, so the menu bar stands in for the live check; it is null
            // once the form is unloaded.
            QWidget *bar = owner().menuBar();
            fire(bar, [this] {
                if (click_)
                    click_();
            });
        });
}

} // namespace rt
