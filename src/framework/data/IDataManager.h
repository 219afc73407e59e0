#pragma once

#include <memory>

#include "engine/platform/Host.h"
#include "framework/core/ASingleton.h"
#include "framework/data/IData.h"

namespace MySystem {

/// How the application stands to the version that last stamped a record.
enum class DataVersionStatus { Downgrade = -1, Unchange = 0, Upgrade = 1 };

/// The owner of one record, and the steps that every record goes through once it is obtained.
template <class T>
class IDataManager {
public:
    virtual ~IDataManager() = default;

    /// Empty until the record is obtained.
    Ref<T> Data() const { return data.get(); }

    /// A record that is not yet initialised.
    virtual std::shared_ptr<T> CreateData() { return std::make_shared<T>(); }

    virtual void ProcessData() {
        if (!Data()->IsInitialized()) InitializeData();
        CheckData();
        if (dataVersionStatus == DataVersionStatus::Upgrade) UpdateData();
        FinishData();
    }

    virtual void InitializeData() { Data()->Initialize(); }
    /// An override calls this, and then repairs what an old or damaged record lacks.
    virtual void CheckData() {
        dataVersionStatus = DataVersionStatus{-ExtIVersion::CompareTo(data.get(), Host::Current().version)};
    }
    virtual void UpdateData() { Data()->SetVersion(Host::Current().version); }
    /// Where a manager starts its children or applies its settings.
    virtual void FinishData() {}

    /// Takes another record and processes it. Saves nothing.
    virtual bool OverrideData(std::shared_ptr<T> record) {
        if (!record) return false;
        data = std::move(record);
        ProcessData();
        return true;
    }
    virtual void ClearData() { data.reset(); }

protected:
    DataVersionStatus dataVersionStatus = DataVersionStatus::Unchange;
    std::shared_ptr<T> data;
};

/// The record of a manager's singleton: empty when there is no manager, or it has no record yet.
template <class Manager>
auto DataOf() {
    const Ref<Manager> manager = Manager::Instance();
    return manager ? manager->Data() : nullptr;
}

}  // namespace MySystem
