#pragma once
#include <memory>
#include <string>
#include <vector>

#include "lcl/Types.h"

namespace lcl {

// A named component. The owner destroys what it owns and finds it again by
// name; names compare with the case of A to Z ignored.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    TComponent* Owner() const { return owner_; }

    TComponent* FindComponent(const std::string& name) const;
    // Destroys what this component owns, last created first.
    void DestroyComponents();
    const std::vector<TComponent*>& Components() const { return components_; }

    // While a layout is read into the component: settings that depend on
    // one another (a font's parts, a text's size) wait for Loaded, which
    // the loader calls once every component of the layout has its settings.
    bool Loading() const { return loading_; }
    void BeginLoading() { loading_ = true; }
    virtual void Loaded() { loading_ = false; }

    // Expires when the component is destroyed: code that runs a user handler
    // takes it first and touches the component afterwards only if it holds.
    std::weak_ptr<void> Alive() const { return alive_; }

private:
    TComponent* owner_;
    bool loading_ = false;
    std::string name_;
    std::vector<TComponent*> components_;
    std::shared_ptr<void> alive_ = std::make_shared<bool>();
};

bool SameName(const std::string& a, const std::string& b);

}  // namespace lcl
