target_sources(drelvo_app PRIVATE
    shell/Captions.cpp
    shell/Form1.cpp
    shell/Form2.cpp
    shell/SectionWindow.cpp
    shell/Sections.cpp
    sections/choice/xz.cpp
    sections/fillin/tc.cpp
    sections/programfill/chxtc.cpp
    sections/programfill/chxtc2.cpp
    sections/programming/bct1.cpp
)
