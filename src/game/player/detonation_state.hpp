#pragma once
// Whether an explosive has gone off; automatic fire holds fire only on intact barrels.
namespace salvo {

class DetonationState {
  public:
    virtual ~DetonationState() = default;
    virtual bool isDetonated() const = 0;
};

}  // namespace salvo
