#pragma once
// A gun model carousel a scene may carry: one model shown at a time, stepped with next and
// previous; it tells the store how many guns there are ("TotalGuns").
#include <vector>

#include "engine/component.hpp"

namespace salvo {

class GunSelection : public Component {
  public:
    std::vector<ObjectRef> gunsModel;
    int tempIndex = 0;

    GunSelection();
    void start() override;
    void OnClickGunNextButton();
    void OnClickGunPreviousButton();
    void OnClickSelectButton();
    void SetValuesForAllGuns() {}

  private:
    void show(int index, bool on);
    // The number of models the carousel steps through: "TotalGuns", but never beyond the list.
    int count() const;
};

}  // namespace salvo
