#pragma once

#include "framework/data/DataUtilities.h"
#include "framework/data/IDataManager.h"

namespace MySystem {

/// The manager `T1` of a record `T2` that has a file of its own. A load or a save is refused, with false, while
/// another is running.
template <class T1, class T2>
class ADataManager : public ASingleton<T1>, public IDataManager<T2> {
public:
    void Initialize() override {
        if (LoadData()) this->isInitialized = true;
    }

    /// Starts a new record when neither the file nor its backup can be read.
    bool LoadData() {
        if (IsBusy()) return false;
        Raised loading(*this, isLoadingData);
        const LoadDataResult<T2> result = DataUtilities::LoadData<T2>(FileName());
        loading.Lower();
        Adopt(result);
        return true;
    }

    bool SaveData() {
        if (IsBusy()) return false;
        if (!mayWrite) {
            Log::Error("{} is not saved, so that it does not replace {}", FileName(), kept);
            return false;
        }
        const Raised saving(*this, isSavingData);
        return DataUtilities::SaveData(FileName(), this->data.get()).IsCompleted();
    }

    Task<bool> TLoadData() {
        if (IsBusy()) co_return false;
        Raised loading(*this, isLoadingData);
        const LoadDataResult<T2> result = co_await DataUtilities::TLoadData<T2>(FileName());
        loading.Lower();
        Adopt(result);
        co_return true;
    }

    Task<bool> TSaveData() {
        if (IsBusy() || !mayWrite) co_return false;
        const Raised saving(*this, isSavingData);
        const SaveDataResult result = co_await DataUtilities::TSaveData(FileName(), this->data);
        co_return result.IsCompleted();
    }

protected:
    /// Without its extension.
    virtual std::string FileName() const = 0;

    bool isLoadingData = false;
    bool isSavingData = false;

private:
    /// Holds a flag up until it is lowered or its scope is left, even by an exception or a cancelled task. A task can
    /// outlive the manager, whose flag is then left alone.
    class Raised {
    public:
        Raised(const Object& owner, bool& flag) : owner(owner.GetObjectId()), flag(flag) { flag = true; }
        ~Raised() { Lower(); }
        void Lower() {
            if (owner.IsAlive()) flag = false;
        }

    private:
        ObjectId owner;
        bool& flag;
    };

    bool IsBusy() const { return isLoadingData || isSavingData; }

    /// A copy from which something is left out, by this version or by damage, is set aside before a save can replace
    /// it.
    void Adopt(const LoadDataResult<T2>& result) {
        const bool isLoaded = result.IsCompleted() && result.Data();
        this->data = isLoaded ? result.Data() : this->CreateData();
        if (isLoaded && result.alternate) this->data->TakeFallback(result.alternate);
        mayWrite = result.mayWrite;
        kept = result.kept;
        this->ProcessData();
        if (isLoaded && (result.isPartlyRead || this->data->HasLostPart()))
            DataUtilities::SetAsideLoss(FileName(), result.chosenBytes);
    }

    bool mayWrite = true;
    std::string kept;
};

}  // namespace MySystem
