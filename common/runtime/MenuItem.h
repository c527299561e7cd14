#pragma once

#include "Control.h"

#include <QAction>
#include <QMenu>

namespace rt {

struct MenuDesign {
    QString name{};
    QString caption{};
    bool enabled = true;
    bool submenu = false; // holds items of its own and has no action itself
};

// A menu item on a window's menu bar, or inside a submenu.
class MenuItem : public QObject, public Control {
public:
    // A top-level item of the window's menu bar.
    MenuItem(Form &owner, const MenuDesign &design);
    // An item of a submenu.
    MenuItem(MenuItem &parent, const MenuDesign &design);

    QString Name() const { return objectName(); }
    QString Caption() const { return caption_; }
    bool Enabled() const { return action_->isEnabled(); }
    void SetEnabled(bool enabled) { action_->setEnabled(enabled); }
    QAction *action() const { return action_; }

    void onClick(std::function<void()> handler) { click_ = std::move(handler); }

private:
    void init(const MenuDesign &design);

    QString caption_;
    QAction *action_ = nullptr;
    QMenu *menu_ = nullptr;
    std::function<void()> click_;
};

} // namespace rt
