target_sources(drelvo_app PRIVATE
    shell/Captions.cpp
    shell/Form1.cpp
    shell/Form2.cpp
    shell/SectionWindow.cpp
    shell/Sections.cpp
    common/QuestionNavigator.cpp
    common/QuestionWindow.cpp
    sections/choice/ChoiceQuestionBank.cpp
    sections/choice/xz.cpp
    sections/fillin/FillInQuestionBank.cpp
    sections/fillin/tc.cpp
    sections/programfill/chxtc.cpp
    sections/programfill/chxtc2.cpp
    sections/programming/bct1.cpp
)
