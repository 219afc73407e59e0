#pragma once

#include "framework/data/IDataManager.h"

namespace MySystem {

/// The manager `T1` of a record `T2` that lives inside a parent record and is saved with it.
template <class T1, class T2>
class AIngredientDataManager : public ASingleton<T1>, public IDataManager<T2> {
public:
    /// Throws when there is no parent record. Any later failure is logged, and leaves the manager uninitialised.
    void Initialize() override {
        this->data = ReferenceData();
        Guarded([&] {
            if (!this->data) {
                this->data = this->CreateData();
                SetReferenceData(this->data);
            }
            this->ProcessData();
            this->isInitialized = true;
        });
    }

    bool OverrideData(std::shared_ptr<T2> record) override {
        if (record) SetReferenceData(record);
        return IDataManager<T2>::OverrideData(std::move(record));
    }

    void ClearData() override {
        SetReferenceData(nullptr);
        IDataManager<T2>::ClearData();
    }

protected:
    /// The record's place in its parent.
    virtual std::shared_ptr<T2> ReferenceData() const = 0;
    virtual void SetReferenceData(std::shared_ptr<T2> record) = 0;
};

}  // namespace MySystem
